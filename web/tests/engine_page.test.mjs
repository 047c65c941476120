// Play against Kavo's player in the page, in a real Chromium: the player thinks in a worker
// while the page goes on, its move is placed as a click places one, undo takes back the pair,
// and two passes end the game with Kavo's count.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { LaunchBrowser, ServeSite } from './browser.mjs';

const kMode = 32808;
const kUndo = 57643;
const kPass = 32785;
const kEngineSettings = 32830;
const kThinking = '引擎思考中……';

let site;
before(async () => {
  site = await ServeSite();
});
after(async () => {
  await site?.close();
});

async function WithPage(fn) {
  const browser = await LaunchBrowser();
  try {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(site.url);
    await page.waitForFunction(() => document.body.classList.contains('ready'));
    await fn(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

function Reports(page) {
  return page.evaluate(() => window.kavoPage.Reports());
}

async function Game(page) {
  return (await Reports(page)).game;
}

// Waits until the game has that many moves and no think runs.
async function WaitMoves(page, moves) {
  await page.waitForFunction(
    ([moves, thinking]) =>
      window.kavoPage.Reports().game.moveCount === moves &&
      document.getElementById('prompt').textContent !== thinking,
    [moves, kThinking],
    { timeout: 120_000 },
  );
  return Game(page);
}

async function Click(page, x, y) {
  const box = await page.locator('#board').boundingBox();
  const scale = box.width / 600;
  await page.mouse.click(box.x + 60 * x * scale, box.y + 60 * y * scale);
}

async function Command(page, id) {
  const tool = page.locator(`#toolbar button[data-command="${id}"]`);
  if (await tool.count()) {
    await tool.click();
    return;
  }
  await OpenMenuOf(page, id);
  await page.locator(`li[data-command="${id}"]`).click();
}

async function OpenMenuOf(page, id) {
  await page
    .locator(`li[data-command="${id}"]`)
    .evaluate((element) => element.closest('.menu').querySelector('.menu-title').click());
}

// The engine settings: the human's side and the player's level.
async function Settings(page, side, level) {
  await Command(page, kEngineSettings);
  const box = page.locator('dialog.engine');
  await box.getByLabel(side).check();
  await box.locator('select[name="level"]').selectOption(String(level));
  await box.locator('footer button').first().click();
}

// The last move is a stone on the board, of the colour its move number gives, or a pass.
function AssertPlayedStone(game, moveNumber) {
  const [x, y] = game.record[moveNumber - 1];
  if (x > game.size) {
    return;
  }
  assert.notEqual(game.board[y - 1][x - 1], '.', `move ${moveNumber} at ${x},${y}`);
}

test("engine mode: Kavo's player answers each stone, and undo takes back its move and the human's", async () => {
  await WithPage(async (page) => {
    await Settings(page, '我执黑', 1);
    await Command(page, kMode);
    for (const [i, [x, y]] of [
      [3, 3],
      [7, 7],
      [3, 7],
    ].entries()) {
      await Click(page, x, y);
      const game = await WaitMoves(page, 2 * i + 2);
      assert.deepEqual(game.record[2 * i], [x, y]);
      AssertPlayedStone(game, 2 * i + 2);
    }
    const six = await Game(page);
    await Command(page, kUndo);
    const four = await WaitMoves(page, 4);
    assert.deepEqual(four.record.slice(0, 4), six.record.slice(0, 4));
    // The player does not move again by itself: it is the human's turn.
    await Command(page, kUndo);
    assert.equal((await WaitMoves(page, 2)).board[2][2], 'X');
  });
});

test('with white the human lets the player begin, and undo leaves its first move', async () => {
  await WithPage(async (page) => {
    await Settings(page, '我执白', 1);
    await Command(page, kMode);
    const first = await WaitMoves(page, 1);
    AssertPlayedStone(first, 1);
    const [x, y] = first.record[0];
    const mine = x === 5 && y === 5 ? [4, 4] : [5, 5];
    await Click(page, ...mine);
    const third = await WaitMoves(page, 3);
    assert.equal(third.board[mine[1] - 1][mine[0] - 1], 'O');
    await Command(page, kUndo);
    assert.deepEqual((await WaitMoves(page, 1)).record[0], [x, y]);
  });
});

test('while the player thinks the page goes on: menus open, the game is kept from change, and switching the mode off gives the think up', async () => {
  await WithPage(async (page) => {
    await Settings(page, '我执黑', 1);
    // The page has its module; the worker's copy is held back, so the think lasts until the
    // test lets it go.
    let release = () => {};
    const held = new Promise((resolve) => (release = () => resolve(undefined)));
    await page.context().route('**/kavo_core.wasm', async (route) => {
      await held;
      await route.continue().catch(() => undefined);
    });
    await Command(page, kMode);
    await Click(page, 5, 5);
    await page.waitForFunction(
      (thinking) => document.getElementById('prompt').textContent === thinking,
      kThinking,
    );
    await OpenMenuOf(page, kUndo);
    assert.equal(await page.locator('.menu.open').count(), 1);
    assert.match(
      await page.locator(`li[data-command="${kUndo}"]`).getAttribute('class'),
      /disabled/,
    );
    await page.keyboard.press('Escape');
    await Click(page, 4, 4);
    await page.keyboard.press('Control+z');
    assert.equal((await Game(page)).moveCount, 1);
    assert.equal(await page.locator('#prompt').textContent(), kThinking);

    await Command(page, kMode);
    assert.notEqual(await page.locator('#prompt').textContent(), kThinking);
    release();
    // Two people play on, and nobody answers.
    await Click(page, 4, 4);
    assert.equal((await WaitMoves(page, 2)).board[3][3], 'O');
    // Back in engine mode the player answers the next stone.
    await Command(page, kMode);
    await Click(page, 6, 6);
    AssertPlayedStone(await WaitMoves(page, 4), 4);
  });
});

// The kind of thing a pixel of the canvas shows, at a point of the 600 x 632 scene.
function PixelKind(page, px, py) {
  return page.evaluate(
    ([px, py]) => {
      const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('board'));
      const k = canvas.width / 600;
      const [r, g, b] = canvas
        .getContext('2d')
        .getImageData(Math.round(px * k), Math.round(py * k), 1, 1).data;
      const grey = Math.abs(r - g) < 14 && Math.abs(g - b) < 14;
      return grey && r < 80 ? 'black' : grey && r > 190 ? 'white' : 'other';
    },
    [px, py],
  );
}

test("two passes in a row end the game with Kavo's count, its territory marked until the next change", async () => {
  await WithPage(async (page) => {
    // Black closes the corner point 1,1 before the player joins the game.
    for (const [x, y] of [
      [1, 2],
      [9, 9],
      [2, 1],
    ]) {
      await Click(page, x, y);
    }
    await Settings(page, '我执黑', 1);
    await Command(page, kMode);
    const answered = await WaitMoves(page, 4);
    assert.notDeepEqual(answered.record[3], [1, 1]);
    // Off the lines, inside the mark of the corner point.
    const [px, py] = [60 + 6, 60 + 6];
    assert.equal(await PixelKind(page, px, py), 'other');
    await Command(page, kPass);
    // White is ahead by the komi: the player passes too, and the count is shown under the
    // board, as the count command shows it.
    await page.waitForFunction(() => window.kavoPage.Reports().view.count !== null);
    const { game, view } = await Reports(page);
    assert.equal(game.moveCount, 6);
    assert.match(view.count.text, /^数子：黑 3，白 \d+，贴目 7\.5，白胜 /);
    assert.equal(
      await page.locator('#gameinfo').textContent(),
      `${view.count.text}    ${view.infoLine}`,
    );
    assert.equal(view.count.territory[0][0], 'X');
    assert.equal(await PixelKind(page, px, py), 'black');
    // The player does not move after the game's end; the next change takes the marks away.
    await Command(page, kUndo);
    await WaitMoves(page, 4);
    assert.equal(await PixelKind(page, px, py), 'other');
    assert.equal((await Reports(page)).view.count, null);
  });
});
