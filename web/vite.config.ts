// The page's build: the TypeScript and the style sheet bundled by Vite, with the WebAssembly
// core beside them (from the folder the Emscripten build writes), the help page, the icon, and
// a service worker that keeps the whole page for use offline.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createLogger, defineConfig, type Logger, type Plugin } from 'vite';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const coreDir = process.env.KAVO_WEB_CORE ?? path.join(root, 'build/web/core');
const siteDir = process.env.KAVO_WEB_SITE ?? path.join(root, 'build/web/site');
// The rules guide's pictures, drawn by the native kavo-tool (scripts/build-web builds them).
const guideDir =
  process.env.KAVO_GUIDE_PICTURES ?? path.join(root, 'build/release/src/app/help/guide');

// The help pages, the guide's two and its pictures, under help/ as beside the desktop program.
function HelpFiles(): Record<string, Buffer> {
  const files: Record<string, Buffer> = {};
  for (const page of ['kavo.html', 'kavo-en.html', 'guide.html', 'guide-en.html']) {
    files[`help/${page}`] = readFileSync(path.join(root, 'resources/help', page));
  }
  for (const picture of readdirSync(guideDir).filter((name) => name.endsWith('.svg'))) {
    files[`help/guide/${picture}`] = readFileSync(path.join(guideDir, picture));
  }
  return files;
}

function OfflinePage(): Plugin {
  return {
    name: 'kavo-offline-page',
    apply: 'build',
    generateBundle(_options, bundle) {
      // Taken before the extras are emitted, which some bundlers add to `bundle` at once: the
      // worker's list must name each file once, or its cache refuses the whole list.
      const built = Object.keys(bundle);
      const extras: Record<string, Buffer> = {
        ...HelpFiles(),
        'kavo.svg': readFileSync(path.join(root, 'resources/icons/kavo.svg')),
      };
      for (const [fileName, source] of Object.entries(extras)) {
        this.emitFile({ type: 'asset', fileName, source });
      }
      const core = ['kavo_core.js', 'kavo_core.wasm'];
      const files = ['./', ...built, ...Object.keys(extras), ...core].filter((f) => f !== 'sw.js');
      const version = createHash('sha256');
      for (const name of [...built].sort()) {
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

// The build's logger, on which a warning fails the build: a warning left standing is soon one
// among many that nobody reads.
function StrictLogger(): Logger {
  const logger = createLogger();
  const fail = (message: string) => {
    throw new Error(message);
  };
  return { ...logger, warn: fail, warnOnce: fail };
}

export default defineConfig(({ command }) => ({
  root: here,
  customLogger: command === 'build' ? StrictLogger() : undefined,
  // Relative addresses, so that the folder works wherever a static host puts it.
  base: './',
  publicDir: coreDir,
  build: {
    outDir: siteDir,
    emptyOutDir: true,
    assetsInlineLimit: 0,
  },
  plugins: [OfflinePage()],
}));
