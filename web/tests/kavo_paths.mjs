// Where the tests find what they drive: the module, kavo-tool, the built page and the
// repository's files. Each can be named by an environment variable; the defaults are the
// folders that scripts/test and scripts/web build.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const coreDir = process.env.KAVO_WEB_CORE ?? path.join(root, 'build/web/core');
export const siteDir = process.env.KAVO_WEB_SITE ?? path.join(root, 'build/web/site');
export const kavoTool =
  process.env.KAVO_TOOL ?? path.join(root, 'build/release/src/tool/kavo-tool');
export const sgfSample = path.join(root, 'tests/data/sgf-sample');

// The module in Node: its script with the wasm handed over, since its own loader would fetch it.
export async function loadCore() {
  const require = createRequire(import.meta.url);
  const createKavoModule = require(path.join(coreDir, 'kavo_core.js'));
  return createKavoModule({ wasmBinary: readFileSync(path.join(coreDir, 'kavo_core.wasm')) });
}

// Runs fn on an object of the module and then deletes it, as the module's objects must be.
export function Using(object, fn) {
  try {
    return fn(object);
  } finally {
    object.delete();
  }
}
