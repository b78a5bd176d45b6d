// The headless program under node: the process's environment (HOME, XDG_DATA_HOME, LANG) is the
// game's, and the WebAssembly file is read from beside this script (node's own fetch cannot load
// a file path).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'sudsville.wasm'));
