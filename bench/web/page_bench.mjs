// The browser build's download and start, beside the desktop build's:
//   node bench/web/page_bench.mjs [runs]
// Download: the bytes a phone fetches (gzip, as scripts/web-serve.mjs sends them) for a Latin or
// Thai game, and what a CJK language adds; the desktop figure is the executable with the files it
// reads at start (resources/, Latin and Thai fonts), uncompressed as installed.
// First frame: from navigation to the game's first frame on screen, in headless Chromium with
// SwiftShader on 127.0.0.1 (a cold start: a new profile each run); the desktop figure is a cold
// process start to its first frame read back (`sudsville --screenshot ... --at 0`, offscreen).
// Needs build/web (scripts/web.sh build), build/release, chromium, and tests/web's node modules.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = fileURLToPath(new URL('../..', import.meta.url));
const runs = Number(process.argv[2] || 3);
const page = join(root, 'build/web/page');
const desktop = join(root, 'build/release/app/sudsville');
// The browser helpers live with the browser test, beside the node modules they use.
const { firstFrame, launchPhone, servePage } = await import(join(root, 'tests/web/browser.mjs'));

const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const gz = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true })
    .flatMap((e) => (e.isDirectory() ? filesUnder(join(dir, e.name)) : [join(dir, e.name)]));
}

// ---- download
const pageFiles = ['index.html', 'loader.js', 'game.js', 'game.wasm', 'game.data'].map((f) => join(page, f));
const pageBytes = pageFiles.reduce((n, f) => n + gz(f), 0);
const cjkBytes = filesUnder(join(page, 'fonts')).reduce((n, f) => n + gz(f), 0);
const fonts = ['NotoSans-Regular.ttf', 'NotoSans-Bold.ttf', 'NotoSansThai-Regular.ttf', 'NotoSansThai-Bold.ttf']
  .map((f) => join('/usr/share/fonts/truetype/noto', f));
const desktopBytes = [desktop, ...fonts, ...filesUnder(join(root, 'resources'))]
  .reduce((n, f) => n + statSync(f).size, 0);

// ---- first frame
const server = await servePage(page);
const pageMs = [];
for (let i = 0; i < runs; ++i) {
  const profile = mkdtempSync(join(tmpdir(), 'sudsville-bench-'));
  const browser = await launchPhone(profile);
  const tab = browser.pages()[0] || await browser.newPage();
  await tab.goto(server.address + '?lang=en');
  await firstFrame(tab, 300_000);
  pageMs.push(await tab.evaluate(() => Module.sudsFirstFrameMs));
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
server.stop();

const desktopMs = [];
const shot = join(tmpdir(), `sudsville-bench-${process.pid}.png`);
for (let i = 0; i < runs; ++i) {
  const data = mkdtempSync(join(tmpdir(), 'sudsville-bench-data-'));
  const start = process.hrtime.bigint();
  execFileSync(desktop, ['--screenshot', shot, '--at', '0', '--size', '720x1560', '--data-dir', data, '--lang', 'en'],
               { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'ignore' });
  desktopMs.push(Number(process.hrtime.bigint() - start) / 1e6);
  rmSync(data, { recursive: true, force: true });
}
rmSync(shot, { force: true });

console.log('what                                   browser page        desktop build');
console.log(`download (Latin, Thai)                 ${mb(pageBytes).padEnd(20)}${mb(desktopBytes)} installed`);
console.log(`  CJK fonts, fetched for zh, ja, ko    +${mb(cjkBytes)}`);
console.log(`first frame, median of ${runs}              ${(median(pageMs) / 1000).toFixed(2).padEnd(5)} s             ` +
            `${(median(desktopMs) / 1000).toFixed(2)} s`);
console.log(`  page runs: ${pageMs.map((m) => (m / 1000).toFixed(2)).join(', ')} s; ` +
            `desktop runs: ${desktopMs.map((m) => (m / 1000).toFixed(2)).join(', ')} s`);
