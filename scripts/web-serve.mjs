// Serves the browser build's page: node scripts/web-serve.mjs [--root DIR] [--host ADDRESS] [--port N]
// Files go out compressed (gzip, made once per file and kept) to browsers that accept it, as any
// real host of the page would send them. The page needs no cross-origin isolation headers: the
// game runs on one thread. Port 0 picks a free port; the first line printed is the page's address.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const options = { root: 'build/web/page', host: '127.0.0.1', port: 8080 };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, '');
  if (!(name in options) || process.argv[i + 1] === undefined) {
    console.error(`web-serve: unknown option ${process.argv[i]}`);
    process.exit(2);
  }
  options[name] = name === 'port' ? Number(process.argv[i + 1]) : process.argv[i + 1];
}
const root = resolve(options.root);

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.ttc': 'font/collection',
  '.ttf': 'font/ttf', '.json': 'application/json', '.png': 'image/png',
};
const compressed = new Map();  // path -> { mtimeMs, body }

async function gzipped(path, info) {
  const kept = compressed.get(path);
  if (kept && kept.mtimeMs === info.mtimeMs) return kept.body;
  const body = gzipSync(await readFile(path), { level: 9 });
  compressed.set(path, { mtimeMs: info.mtimeMs, body });
  return body;
}

const server = createServer(async (request, response) => {
  try {
    const url = new URL(request.url, 'http://page');
    let path = normalize(join(root, decodeURIComponent(url.pathname)));
    if (path !== root && !path.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let info = await stat(path).catch(() => null);
    if (info && info.isDirectory()) {
      path = join(path, 'index.html');
      info = await stat(path).catch(() => null);
    }
    if (!info || !info.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const headers = {
      'Content-Type': types[extname(path)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
    };
    const acceptsGzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = acceptsGzip ? await gzipped(path, info) : await readFile(path);
    if (acceptsGzip) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    headers['X-Uncompressed-Length'] = info.size;  // the loader's progress bar counts these bytes
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch (error) {
    response.writeHead(500, { 'Content-Type': 'text/plain' }).end(String(error));
  }
});

server.listen(options.port, options.host, () => {
  const { port } = server.address();
  const host = options.host.includes(':') ? `[${options.host}]` : options.host;
  console.log(`http://${host}:${port}/`);
});
