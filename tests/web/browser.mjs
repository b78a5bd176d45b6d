// What the browser test and the page benchmark share: the page's server on 127.0.0.1 and headless
// Chromium as a phone.
import { spawn } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = fileURLToPath(new URL('../..', import.meta.url));
export const phone = { viewport: { width: 360, height: 780 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Chromium from a setting, else the first on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch { /* not here */ }
    }
  }
  throw new Error('no chromium on PATH; set CHROMIUM to its path');
}

// Serves the page on a free port of 127.0.0.1; resolves to { address, stop }.
export async function servePage(pageDir) {
  const server = spawn(process.execPath, [join(root, 'scripts/web-serve.mjs'), '--root', pageDir, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => resolve(String(line).trim()));
    server.once('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
  return { address, stop: () => server.kill() };
}

// A browser profile in `profile` showing pages as a phone does. WebGL2 runs on SwiftShader, so no
// GPU is needed; nothing goes out but to the page's own server.
export function launchPhone(profile, device = phone) {
  return chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    ...device,
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
           '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Resolves once the game's first frame is on screen.
export function firstFrame(page, timeout = 180_000) {
  return page.waitForFunction(() => window.Module && Module.sudsFirstFrameMs, null, { timeout });
}
