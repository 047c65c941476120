// The web page's speed, printed as one JSON object for scripts/bench to set beside the native
// figures: the core's click at move 1000 and its arrangement of real games in WebAssembly
// (the native benchmarks' loops), Kavo's player's playouts and first-move search there, the
// page's click through the binding with the reports it reads, the built page's load time in
// Chromium from a local server, its compressed size, and the time from a click in engine mode
// to the player's move at the default level on 9 lines.
//
//   node bench/web_bench.mjs GAMES_FOLDER
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(import.meta.url);
const { loadCore, siteDir } = await import(path.join(root, 'web/tests/kavo_paths.mjs'));
const { LaunchBrowser, ServeSite } = await import(path.join(root, 'web/tests/browser.mjs'));
const games = process.argv[2] ?? path.join(root, 'tests/data/sgf-sample/ai-games');

function Median(values) {
  return [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
}

const benchDir = path.join(root, 'build/web/bench');
const bench = await require(path.join(benchDir, 'kavo_bench_module.js'))({
  wasmBinary: readFileSync(path.join(benchDir, 'kavo_bench_module.wasm')),
});
const coreClickUs = Median([1, 2, 3, 4, 5].map(() => bench.clickAtMoveMicros(1000, 200)));
// Games per second of the process's time on the processor, as the native benchmark counts them.
bench.arrangeGames(games, 1);
const arrangedGamesPerSecond = Median([1, 2, 3].map(() => {
  const start = process.cpuUsage();
  const arranged = bench.arrangeGames(games, 200);
  const used = process.cpuUsage(start);
  return arranged / ((used.user + used.system) / 1e6);
}));

// Kavo's player in WebAssembly: playouts and a search of the first move, per second of the
// process's time on the processor.
function PerCpuSecond(count, run) {
  const start = process.cpuUsage();
  run();
  const used = process.cpuUsage(start);
  return count / ((used.user + used.system) / 1e6);
}
const playoutsPerSecond = {};
const searchPlayoutsPerSecond = {};
for (const lines of [9, 19]) {
  const playouts = lines === 9 ? 20000 : 4000;
  playoutsPerSecond[lines] = Median(
    [1, 2, 3].map(() => PerCpuSecond(playouts, () => bench.runPlayouts(lines, playouts))),
  );
  searchPlayoutsPerSecond[lines] = Median(
    [1, 2, 3].map(() => PerCpuSecond(4000, () => bench.searchFirstMove(lines, 4000))),
  );
}

// The page's click: the action through the binding and the two reports the page draws from.
const core = await loadCore();
const game = new core.KavoGame(19);
const path1001 = game.putFile('long.kvo', bench.gameRecordFile(1001));
game.run([`open:${path1001}`, 'end', 'back'], true);
const [x, y] = JSON.parse(game.gameJson()).record[1000];
game.run([`${x},${y}`, 'back'], true);
const pageClicks = [];
for (let i = 0; i < 200; ++i) {
  const start = performance.now();
  const report = JSON.parse(game.run([`${x},${y}`], true));
  JSON.parse(game.viewJson());
  pageClicks.push((performance.now() - start) * 1000);
  if (report.moveCount !== 1001) {
    throw new Error('the click was refused');
  }
  game.run(['back'], true);
}
game.delete();

// The page from a local server until it is ready: a running browser with nothing cached and
// nothing kept, reloading it.
const site = await ServeSite();
const browser = await LaunchBrowser();
const page = browser.context.pages()[0];
const cdp = await page.context().newCDPSession(page);
await page.goto(site.url);
const loads = [];
for (let i = 0; i < 5; ++i) {
  await cdp.send('Network.clearBrowserCache');
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForFunction(() => document.body.classList.contains('ready'));
  loads.push(await page.evaluate(() => performance.now()));
}

// Engine mode at the default level on 9 lines: from the human's click to the player's stone.
const engineMoves = [];
for (let i = 0; i < 3; ++i) {
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForFunction(() => document.body.classList.contains('ready'));
  await page.locator('#toolbar button[data-command="32808"]').click();
  const box = await page.locator('#board').boundingBox();
  const scale = box.width / 600;
  const started = await page.evaluate(() => performance.now());
  await page.mouse.click(box.x + 300 * scale, box.y + 300 * scale);
  await page.waitForFunction(() => window.kavoPage.Reports().game.moveCount === 2, null, {
    timeout: 60_000,
    polling: 10,
  });
  engineMoves.push((await page.evaluate(() => performance.now())) - started);
}
await browser.close();
await site.close();

// What a browser fetches to run the page: its scripts, style and the wasm, compressed.
const html = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
const fetched = ['index.html', 'kavo_core.js', 'kavo_core.wasm',
  ...[...html.matchAll(/(?:src|href)="\.?\/?(assets\/[^"]+)"/g)].map((m) => m[1])];
const compressedBytes = fetched.reduce((sum, name) => sum + gzipSync(readFileSync(path.join(siteDir, name)), { level: 9 }).length, 0);

console.log(JSON.stringify({
  coreClickUs, pageClickUs: Median(pageClicks), arrangedGamesPerSecond, loadMs: Median(loads), compressedBytes,
  playoutsPerSecond, searchPlayoutsPerSecond, engineMoveMs: Median(engineMoves),
  fetched,
}));
