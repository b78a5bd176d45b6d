// The headless game built for the web and run under node plays the same game as the desktop build:
// for the same seed the bot's report is the same, but for the wall time. Needs build/web
// (scripts/web.sh build) and build/release.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
const web = join(root, 'build/web/app/sudsville.js');
const desktop = join(root, 'build/release/app/sudsville');

function play(command, args, seed) {
  const data = mkdtempSync(join(tmpdir(), 'sudsville-headless-'));
  try {
    const out = execFileSync(command, [...args, '--headless', '--bot', '--seconds', '900', '--seed', String(seed),
                                       '--data-dir', data, '--lang', 'en', '--report'],
                             { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
    const report = JSON.parse(out.trim().split('\n').pop());
    delete report.wall_seconds;
    return report;
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

for (const seed of [1, 7]) {
  test(`the bot's report under node matches the desktop's, seed ${seed}`, () => {
    const desktopReport = play(desktop, [], seed);
    const webReport = play(process.execPath, [web], seed);
    assert.ok(desktopReport.level > 0, JSON.stringify(desktopReport));
    assert.deepEqual(webReport, desktopReport);
  });
}
