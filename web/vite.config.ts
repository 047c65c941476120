// The page's build: the TypeScript and the style sheet bundled by Vite, with the WebAssembly
// core beside them (from the folder the Emscripten build writes), the help page, the icon, and
// a service worker that keeps the whole page for use offline.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { defineConfig, type Plugin } from 'vite';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const coreDir = process.env.KAVO_WEB_CORE ?? path.join(root, 'build/web/core');
const siteDir = process.env.KAVO_WEB_SITE ?? path.join(root, 'build/web/site');

function OfflinePage(): Plugin {
  return {
    name: 'kavo-offline-page',
    apply: 'build',
    generateBundle(_options, bundle) {
      const extras: Record<string, Buffer> = {
        'help/kavo.html': readFileSync(path.join(root, 'resources/help/kavo.html')),
        'kavo.svg': readFileSync(path.join(root, 'resources/icons/kavo.svg')),
      };
      for (const [fileName, source] of Object.entries(extras)) {
        this.emitFile({ type: 'asset', fileName, source });
      }
      const core = ['kavo_core.js', 'kavo_core.wasm'];
      const files = ['./', ...Object.keys(bundle), ...Object.keys(extras), ...core].filter((f) => f !== 'sw.js');
      const version = createHash('sha256');
      for (const name of Object.keys(bundle).sort()) {
        version.update(name);
      }
      for (const name of core) {
        version.update(readFileSync(path.join(coreDir, name)));
      }
      const worker = readFileSync(path.join(here, 'service_worker.js'), 'utf8')
        .replace('__KAVO_VERSION__', version.digest('hex').slice(0, 16))
        .replace('__KAVO_FILES__', JSON.stringify(files));
      this.emitFile({ type: 'asset', fileName: 'sw.js', source: worker });
    },
  };
}

export default defineConfig({
  root: here,
  // Relative addresses, so that the folder works wherever a static host puts it.
  base: './',
  publicDir: coreDir,
  build: {
    outDir: siteDir,
    emptyOutDir: true,
    assetsInlineLimit: 0,
  },
  plugins: [OfflinePage()],
});
