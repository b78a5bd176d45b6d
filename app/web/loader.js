// Sudsville's page loader. Before the game starts it
//   - takes the save's lock, so that a second tab waits instead of playing the same save (the
//     desktop's one-game-per-folder rule; it starts by itself once the first tab is closed);
//   - picks the language (?lang=CODE, else the browser's) and, for Chinese, Japanese and Korean
//     only, fetches the CJK fonts (the page itself carries Latin and Thai);
//   - mounts the save folder on IndexedDB and reads it back.
// While the game runs it copies the save to IndexedDB every few seconds; the game itself asks for
// a copy when the page is hidden (engine/platform/web/WebPage.cpp). Touch is the pointer, and the
// game's audio starts with the first tap (browsers keep sound off until the player touches).
'use strict';
(function () {
  const saveDir = '/save';
  const cjkDir = '/usr/share/fonts/opentype/noto/';
  const cjkFonts = ['NotoSansCJK-Regular.ttc', 'NotoSansCJK-Bold.ttc'];
  const persistEveryMs = 3000;

  const params = new URLSearchParams(location.search);
  const lang = params.get('lang') || navigator.language || 'en';
  const needsCjk = /^(ja|ko|zh)\b/i.test(lang);

  const texts = {
    en: ['Loading…', 'Sudsville is open in another tab. It starts here as soon as you close that one.',
         'This browser cannot draw the game (it has no WebGL2).', 'The game stopped. Reload the page to play on.'],
    ja: ['読み込み中…', 'Sudsvilleは別のタブで開いています。そのタブを閉じるとここで始まります。',
         'このブラウザーではゲームを表示できません（WebGL2がありません）。', 'ゲームが止まりました。ページを再読み込みしてください。'],
    ko: ['불러오는 중…', 'Sudsville이 다른 탭에서 열려 있습니다. 그 탭을 닫으면 여기서 시작됩니다.',
         '이 브라우저에서는 게임을 표시할 수 없습니다(WebGL2 없음).', '게임이 멈췄습니다. 페이지를 새로 고쳐 주세요.'],
    'zh-Hans': ['加载中…', 'Sudsville 已在另一个标签页中打开。关闭那个标签页后将在这里开始。',
                '此浏览器无法显示游戏（没有 WebGL2）。', '游戏已停止。请重新加载页面继续。'],
    'zh-Hant': ['載入中…', 'Sudsville 已在另一個分頁中開啟。關閉那個分頁後將在這裡開始。',
                '此瀏覽器無法顯示遊戲（沒有 WebGL2）。', '遊戲已停止。請重新載入頁面繼續。'],
    pt: ['Carregando…', 'Sudsville está aberto em outra aba. Ele começa aqui assim que você fechar aquela.',
         'Este navegador não consegue mostrar o jogo (não tem WebGL2).', 'O jogo parou. Recarregue a página para continuar.'],
    es: ['Cargando…', 'Sudsville está abierto en otra pestaña. Empezará aquí en cuanto la cierres.',
         'Este navegador no puede mostrar el juego (no tiene WebGL2).', 'El juego se detuvo. Recarga la página para seguir.'],
    th: ['กำลังโหลด…', 'Sudsville เปิดอยู่ในแท็บอื่น จะเริ่มที่นี่ทันทีที่คุณปิดแท็บนั้น',
         'เบราว์เซอร์นี้แสดงเกมไม่ได้ (ไม่มี WebGL2)', 'เกมหยุดทำงาน โหลดหน้านี้ใหม่เพื่อเล่นต่อ'],
    vi: ['Đang tải…', 'Sudsville đang mở ở thẻ khác. Trò chơi sẽ bắt đầu ở đây ngay khi bạn đóng thẻ đó.',
         'Trình duyệt này không hiển thị được trò chơi (không có WebGL2).', 'Trò chơi đã dừng. Hãy tải lại trang để chơi tiếp.'],
  };
  function localized(index) {
    const l = lang.toLowerCase();
    const key = l.startsWith('zh') ? (/(hant|tw|hk|mo)/.test(l) ? 'zh-Hant' : 'zh-Hans') : l.slice(0, 2);
    return (texts[key] || texts.en)[index];
  }

  const curtain = document.getElementById('curtain');
  const message = document.getElementById('message');
  const bar = document.getElementById('bar');
  const say = (text) => { message.textContent = text; };
  const progress = (fraction) => { bar.style.width = Math.round(Math.min(1, fraction) * 100) + '%'; };

  // Bytes of the fonts and of the game's own files, for one progress bar over both.
  const loaded = { fonts: 0, fontsTotal: 0, game: 0, gameTotal: 0 };
  function showProgress() {
    const total = loaded.fontsTotal + loaded.gameTotal;
    if (total > 0) progress((loaded.fonts + loaded.game) / total);
  }

  async function fetchFont(name) {
    const response = await fetch('fonts/' + name);
    if (!response.ok) throw new Error('fonts/' + name + ': ' + response.status);
    const reader = response.body.getReader();
    const chunks = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      loaded.fonts += value.length;
      showProgress();
    }
    const bytes = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
    let at = 0;
    for (const c of chunks) { bytes.set(c, at); at += c.length; }
    return bytes;
  }

  let persisting = false;
  let persistAgain = false;
  function persist() {
    if (!window.Module || !Module.FS) return;
    if (persisting) { persistAgain = true; return; }
    persisting = true;
    Module.FS.syncfs(false, (error) => {
      persisting = false;
      if (error) console.warn('sudsville: the save could not be copied to IndexedDB:', error);
      else Module.sudsPersisted = (Module.sudsPersisted || 0) + 1;
      if (persistAgain) { persistAgain = false; persist(); }
    });
  }

  function mountSave(fonts) {
    const FS = Module.FS;
    FS.mkdir(saveDir);
    FS.mount(FS.filesystems.IDBFS, {}, saveDir);
    Module.addRunDependency('save');
    FS.syncfs(true, (error) => {
      if (error) console.warn('sudsville: the save could not be read from IndexedDB:', error);
      Module.removeRunDependency('save');
    });
    if (fonts.length) FS.mkdirTree(cjkDir);
    fonts.forEach((bytes, i) => FS.writeFile(cjkDir + cjkFonts[i], bytes));
  }

  function startGame(fonts) {
    window.Module = {
      arguments: ['--data-dir', saveDir, '--lang', lang],
      canvas: document.getElementById('canvas'),
      preRun: [() => mountSave(fonts)],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      setStatus: (status) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(status || '');
        if (m) { loaded.game = +m[1]; loaded.gameTotal = +m[2]; showProgress(); }
      },
      sudsPersist: persist,
      sudsFirstFrame: () => {
        Module.sudsFirstFrameMs = performance.now();
        curtain.classList.add('gone');
        setInterval(persist, persistEveryMs);
      },
      onAbort: () => { curtain.classList.remove('gone'); say(localized(3)); },
      sudsStartFailed: () => say(localized(3)),
    };
    const script = document.createElement('script');
    script.src = 'game.js';
    document.body.appendChild(script);
  }

  async function load() {
    say(localized(0));
    const probe = document.createElement('canvas').getContext('webgl2');
    if (!probe) { say(localized(2)); return; }
    let fonts = [];
    if (needsCjk) {
      // Sizes first, so the bar moves evenly over both files.
      const sizes = await Promise.all(cjkFonts.map((f) => fetch('fonts/' + f, { method: 'HEAD' })
        .then((r) => +(r.headers.get('x-uncompressed-length') || r.headers.get('content-length') || 0))
        .catch(() => 0)));
      loaded.fontsTotal = sizes.reduce((a, b) => a + b, 0);
      fonts = await Promise.all(cjkFonts.map(fetchFont));
    }
    startGame(fonts);
  }

  // The lock is held for the life of the page; a second tab waits for it.
  function withSaveLock(run) {
    if (!navigator.locks) { run(); return; }
    navigator.locks.request('sudsville-save', { ifAvailable: true }, (lock) => {
      if (lock) { run(); return new Promise(() => {}); }
      say(localized(1));
      navigator.locks.request('sudsville-save', () => { run(); return new Promise(() => {}); });
      return undefined;
    });
  }

  withSaveLock(() => load().catch((error) => { console.error(error); say(localized(3)); }));
})();
