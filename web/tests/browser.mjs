// Debian's Chromium, headless, driven by playwright-core, against the built page served from
// this machine by Vite's preview server.
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { preview } from 'vite';

import { root, siteDir } from './kavo_paths.mjs';

const kChromium = process.env.KAVO_CHROMIUM ?? '/usr/bin/chromium';
// This machine reaches no network: Chromium is kept from trying.
const kChromiumFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// The built site on a free port of localhost; close() stops it.
export async function ServeSite() {
  const server = await preview({
    root: path.join(root, 'web'),
    configFile: path.join(root, 'web/vite.config.ts'),
    logLevel: 'silent',
    build: { outDir: siteDir },
    preview: { host: '127.0.0.1', port: 0, strictPort: false },
  });
  const address = /** @type {import('node:net').AddressInfo} */ (server.httpServer.address());
  return { url: `http://127.0.0.1:${address.port}/`, close: () => server.close() };
}

// A browser with a profile of its own, removed again when it closes.
export async function LaunchBrowser(options = {}) {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'kavo-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromium,
    headless: true,
    args: kChromiumFlags,
    acceptDownloads: true,
    // The page speaks the browser's language; the tests read the Chinese page unless they ask.
    locale: 'zh-CN',
    viewport: { width: 800, height: 800 },
    ...options,
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
