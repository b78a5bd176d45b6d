// The game's page in headless Chromium, played as on a phone: it draws at the screen's pixel
// density, plays a minute, takes a finger's tap on a buy button (the screen shows it), and after a
// reload finds its save. A second tab on the same save waits for the first. The minute is played
// at one pixel a point: the software renderer that stands in for a phone's GPU here draws a
// 3x screen a few frames a second.
// Needs the browser build (scripts/web.sh build) and Chromium; run it with tests/web/run.sh.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { firstFrame, launchPhone, phone, root, servePage } from './browser.mjs';

const pageDir = process.env.SUDS_WEB_PAGE || join(root, 'build/web/page');
const shotsDir = process.env.SUDS_WEB_SHOTS || join(root, 'build/web/shots');
const buyButton = '[UI]/GameingPanel/Bottom/WashGroup/SpeedRow/BuyBtn';
// What a new player taps through the tutorial before the upgrades are free to use: its page's
// button, the level-up button once the bar is full, the reward panel's video and the wash's first
// upgrade, each when the finger points at it; then the day's sign-in that follows.
const tutorialButtons = ['[UI]/TutorialPanel/Black/ContinueBtn', '[UI]/GameingPanel/Top/LevelUpBtn',
                         '[UI]/LevelUPRewardPanel/Back/VideoBtn',
                         '[UI]/GameingPanel/Bottom/WashGroup/UpgradeRow/BuyBtn', '[UI]/DailyPanel/Back/SignBtn'];

let server;
let address;
let browser;
let profile;

before(async () => {
  server = await servePage(pageDir);
  address = server.address;
  profile = mkdtempSync(join(tmpdir(), 'sudsville-chromium-'));
  mkdirSync(shotsDir, { recursive: true });
  browser = await launchPhone(profile, { ...phone, deviceScaleFactor: 1 });
});

after(async () => {
  await browser?.close();
  server?.stop();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

async function openGame(page, query = '?lang=en') {
  const messages = [];
  page.on('console', (m) => messages.push(m.text()));
  page.on('pageerror', (e) => messages.push(String(e)));
  await page.goto(address + query);
  await firstFrame(page).catch((e) => { throw new Error(`no first frame: ${e.message}\n${messages.join('\n')}`); });
  return messages;
}

const report = (page) => page.evaluate(() => JSON.parse(Module.ccall('suds_report', 'string', [], [])));
const pressPoint = (page, path) =>
  page.evaluate((p) => JSON.parse(Module.ccall('suds_press_point', 'string', ['string'], [p])), path);

// Taps through the tutorial, as a new player does, until the speed button can be pressed.
async function followTutorial(page) {
  for (let tries = 0; tries < 120; ++tries) {
    if ((await pressPoint(page, buyButton)).x) return;
    for (const path of tutorialButtons) {
      const at = await pressPoint(page, path);
      if (at.x) {
        await page.touchscreen.tap(at.x, at.y);
        break;
      }
    }
    await page.waitForTimeout(1000);
  }
  await page.screenshot({ path: join(shotsDir, 'tutorial.png') });
}

async function playUntil(page, seconds) {
  await page.waitForFunction((s) => JSON.parse(Module.ccall('suds_report', 'string', [], [])).sim_seconds >= s,
                             seconds, { timeout: 600_000, polling: 1000 });
}

test('the canvas fills a phone\'s screen at its pixel density', async () => {
  const dense = mkdtempSync(join(tmpdir(), 'sudsville-chromium-'));
  const denseBrowser = await launchPhone(dense, { ...phone, deviceScaleFactor: 3 });
  try {
    const page = denseBrowser.pages()[0] || await denseBrowser.newPage();
    await openGame(page, '?lang=th');
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
    });
    assert.deepEqual(canvas, { width: 1080, height: 2340, cssWidth: 360, cssHeight: 780 });
    await page.screenshot({ path: join(shotsDir, 'first-frame-1080x2340-th.png') });
  } finally {
    await denseBrowser.close();
    rmSync(dense, { recursive: true, force: true });
  }
});

test('the page plays as on a phone and keeps its save', async () => {
  const page = browser.pages()[0] || await browser.newPage();
  const messages = await openGame(page);

  await playUntil(page, 60);
  const played = await report(page);
  assert.ok(played.served[0][0] > 0, `cars were washed in a minute: ${JSON.stringify(played)}`);
  await page.screenshot({ path: join(shotsDir, 'played.png') });

  // A finger's tap on the wash's speed button buys the upgrade: the coins go down, the card shows it.
  await followTutorial(page);
  const at = await pressPoint(page, buyButton);
  assert.ok(at.x > 0 && at.y > 0, `the speed button can be pressed: ${JSON.stringify(at)}`);
  const card = { x: at.x - 60, y: at.y - 130, width: 120, height: 170 };
  const before = await page.screenshot({ clip: card });
  const coinsBefore = BigInt((await report(page)).coins);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(1500);
  const coinsAfter = BigInt((await report(page)).coins);
  const after = await page.screenshot({ clip: card });
  await page.screenshot({ path: join(shotsDir, 'tapped.png') });
  assert.ok(coinsAfter < coinsBefore, `the tap bought the upgrade: ${coinsBefore} -> ${coinsAfter}`);
  assert.ok(!before.equals(after), 'the speed card changed on screen');

  // Hiding the page commits the save and copies it to IndexedDB; a reload reads it back.
  const kept = await report(page);
  const copies = await page.evaluate(() => Module.sudsPersisted || 0);
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction((n) => (Module.sudsPersisted || 0) > n, copies, { timeout: 30_000 });
  await page.reload();
  await firstFrame(page);
  const back = await report(page);
  assert.ok(BigInt(back.coins) >= BigInt(kept.coins) * 9n / 10n,
            `the coins came back: ${kept.coins} before the reload, ${back.coins} after`);
  assert.equal(back.level, kept.level);
  assert.ok(!messages.some((m) => /error|abort/i.test(m)), messages.join('\n'));
});

test('a second tab on the same save waits for the first', async () => {
  const first = browser.pages()[0];
  const second = await browser.newPage();
  await second.goto(address + '?lang=en');
  await second.waitForTimeout(3000);
  assert.equal(await second.evaluate(() => window.Module === undefined), true, 'the second tab did not start');
  assert.match(await second.textContent('#message'), /another tab/);
  await first.close();
  await firstFrame(second);
  await second.screenshot({ path: join(shotsDir, 'second-tab.png') });
});
