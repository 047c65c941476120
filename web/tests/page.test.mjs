// The built page in a real Chromium, used as a person uses it: clicks and taps on the board,
// keys, menus and toolbar, the message and question boxes, files picked and downloaded, a
// reload, a phone's screen. What the page shows is read from the core's reports and from the
// canvas's pixels; files are compared byte for byte with kavo-tool's.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { LaunchBrowser, ServeSite } from './browser.mjs';
import { kavoTool, sgfSample } from './kavo_paths.mjs';

let site;
let work;
before(async () => {
  site = await ServeSite();
  work = mkdtempSync(path.join(os.tmpdir(), 'kavo-page-'));
});
after(async () => {
  await site?.close();
  rmSync(work, { recursive: true, force: true });
});

// A page in a browser of its own (so nothing is kept from another test) that closes after fn;
// the page comes from the test's site unless another is given.
async function WithPage(options, fn, url = site.url) {
  const browser = await LaunchBrowser(options);
  try {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url);
    await WaitReady(page);
    await fn(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

function WaitReady(page) {
  return page.waitForFunction(() => document.body.classList.contains('ready'));
}

function Reports(page) {
  return page.evaluate(() => window.kavoPage.Reports());
}

// The place of a board point on the screen.
async function PointOnScreen(page, x, y) {
  const box = await page.locator('#board').boundingBox();
  const { game } = await Reports(page);
  const cell = { 9: 60, 13: 43, 19: 30 }[game.size];
  const scale = box.width / 600;
  return { x: box.x + cell * x * scale, y: box.y + cell * y * scale };
}

async function Click(page, x, y, button = 'left') {
  const at = await PointOnScreen(page, x, y);
  await page.mouse.click(at.x, at.y, { button });
}

// The canvas's colour at points of the 600 x 632 scene.
function Pixels(page, points) {
  return page.evaluate((points) => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('board'));
    const k = canvas.width / 600;
    const context = canvas.getContext('2d');
    return points.map(([px, py]) => [
      ...context.getImageData(Math.round(px * k), Math.round(py * k), 1, 1).data,
    ]);
  }, points);
}

// What kind of thing a pixel shows.
function Kind([r, g, b]) {
  const grey = Math.abs(r - g) < 14 && Math.abs(g - b) < 14;
  if (grey && r < 80) {
    return 'black';
  }
  if (grey && r > 190) {
    return 'white';
  }
  if (grey) {
    return 'flower';
  }
  return r > b + 60 ? 'wood' : 'other';
}

async function Command(page, id) {
  const tool = page.locator(`#toolbar button[data-command="${id}"]`);
  if (await tool.count()) {
    await tool.click();
    return;
  }
  const item = page.locator(`li[data-command="${id}"]`);
  await item.evaluate((element) => element.closest('.menu').querySelector('.menu-title').click());
  await item.click();
}

// kavo-tool's report of the same words on the 9-line board, with its files in `folder`.
function ToolReport(words) {
  return JSON.parse(execFileSync(kavoTool, ['play', '--json', ...words], { encoding: 'utf8' }));
}

const kGameClicks = [
  [5, 5],
  [4, 4],
  [5, 4],
  [4, 5],
  [6, 6],
  [3, 3],
  [7, 7],
  [2, 2],
  [5, 6],
];

test('clicks place the colour sequence; the canvas shows each stone where the core has it', async () => {
  await WithPage({}, async (page) => {
    for (const [x, y] of kGameClicks) {
      await Click(page, x, y);
    }
    const { game, view } = await Reports(page);
    assert.deepEqual(game, ToolReport(kGameClicks.map(([x, y]) => `${x},${y}`)));
    assert.deepEqual(view.marker.point, [5, 6]);
    const centre = ([x, y]) => [60 * x + 12, 60 * y + 12];
    const kinds = (await Pixels(page, [...kGameClicks.map(centre), centre([8, 8]), [30, 620]])).map(
      Kind,
    );
    assert.deepEqual(kinds, [
      'black',
      'white',
      'black',
      'white',
      'black',
      'white',
      'black',
      'white',
      'flower',
      'wood',
      'white',
    ]);
    // The last-move marker: red, on the edge of the last stone's square.
    const [marker] = await Pixels(page, [[view.marker.rect[0], 60 * 6]]);
    assert.deepEqual(marker.slice(0, 3), [250, 0, 0]);
  });
});

test('a refused move shows its message in a box and leaves the game as it was', async () => {
  await WithPage({}, async (page) => {
    await Click(page, 5, 5);
    const before = await Reports(page);
    await Click(page, 5, 5);
    const box = page.locator('dialog.message[open]');
    await box.waitFor();
    assert.equal(await box.locator('header').textContent(), 'MorlanGo');
    assert.equal(await box.locator('p').textContent(), '禁手!有棋子!');
    // The box holds the board: a click meanwhile is no move.
    await box.locator('button').click();
    await box.waitFor({ state: 'detached' });
    assert.deepEqual(await Reports(page), before);
  });
});

test('keys, the wheel and the toolbar step through the record and change it as the desktop does', async () => {
  await WithPage({}, async (page) => {
    for (const [x, y] of kGameClicks.slice(0, 6)) {
      await Click(page, x, y);
    }
    await page.locator('#board').hover();
    /** @type {[string, number][]} */
    const steps = [
      ['Control+b', 5],
      ['ArrowLeft', 4],
      ['Home', 0],
      ['End', 6],
      ['PageUp', 0],
      ['Control+f', 1],
      ['ArrowRight', 2],
      ['PageDown', 6],
      ['ArrowUp', 0],
      ['ArrowDown', 6],
      ['wheel-up', 5],
      ['wheel-down', 6],
      ['Control+h', 8],
      ['Control+z', 6],
      ['Control+y', 8],
    ];
    for (const [key, moveCount] of steps) {
      if (key.startsWith('wheel')) {
        await page.mouse.wheel(0, key === 'wheel-up' ? -100 : 100);
        await page.waitForFunction(
          (n) => window.kavoPage.Reports().game.moveCount === n,
          moveCount,
        );
      } else {
        await page.keyboard.press(key);
      }
      assert.equal((await Reports(page)).game.moveCount, moveCount, key);
    }
    await Command(page, 32785);
    const { game } = await Reports(page);
    assert.deepEqual(
      game,
      ToolReport([
        ...kGameClicks.slice(0, 6).map(([x, y]) => `${x},${y}`),
        'pass8',
        'undo',
        'redo',
        'pass',
      ]),
    );
  });
});

test('the save question comes before New: cancel keeps the game, no lets it go', async () => {
  await WithPage({}, async (page) => {
    await Click(page, 3, 3);
    for (const [answer, moveCount] of [
      ['取消', 1],
      ['否(N)', 0],
    ]) {
      await page.keyboard.press('Control+n');
      const box = page.locator('dialog.question[open]');
      assert.equal(await box.locator('p').textContent(), '将改动保存到 Kavo？');
      await box.getByText(answer).click();
      await page.waitForFunction((n) => window.kavoPage.Reports().game.moveCount === n, moveCount);
    }
  });
});

test("a record opened through the file picker is kavo-tool's game; save and export download kavo-tool's bytes", async () => {
  const folder = mkdtempSync(path.join(work, 'files-'));
  const record = path.join(folder, 'opened.kvo');
  const played = kGameClicks.map(([x, y]) => `${x},${y}`);
  ToolReport([...played, 'capture', 'pass', `save:${record}`]);
  const expected = ToolReport([
    `open:${record}`,
    'end',
    'back',
    '3,7',
    'arrange',
    `save:${path.join(folder, 'saved.kvo')}`,
    `export:${path.join(folder, 'saved.sgf')}`,
  ]);
  await WithPage({}, async (page) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), Command(page, 57601)]);
    await chooser.setFiles(record);
    await page.waitForFunction(() => window.kavoPage.Reports().view.title === 'opened.kvo');
    await page.keyboard.press('End');
    await page.keyboard.press('Control+b');
    await Click(page, 3, 7);
    await Command(page, 32811);
    // A name typed without its extension gets it, as in the desktop's file box.
    /** @type {[number, string, string][]} */
    const saves = [
      [57604, 'saved', 'saved.kvo'],
      [32812, 'saved.sgf', 'saved.sgf'],
    ];
    for (const [id, typed, name] of saves) {
      await Command(page, id);
      const box = page.locator('dialog.save-as[open]');
      await box.locator('input').fill(typed);
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        box.getByText('保存').click(),
      ]);
      assert.equal(download.suggestedFilename(), name);
      assert.deepEqual(
        readFileSync(await download.path()),
        readFileSync(path.join(folder, name)),
        name,
      );
    }
    const { game, view } = await Reports(page);
    assert.deepEqual(game, { ...expected, messages: [] });
    assert.equal(view.title, 'saved.kvo');
  });
});

test('a reload finds the game, its position, its modes and whether it was saved', async () => {
  await WithPage({}, async (page) => {
    for (const [x, y] of kGameClicks) {
      await Click(page, x, y);
    }
    await Command(page, 32790);
    await page.keyboard.press('Control+b');
    await page.keyboard.press('Control+b');
    const before = await Reports(page);
    await page.reload();
    await WaitReady(page);
    const after = await Reports(page);
    assert.deepEqual(after.game, before.game);
    assert.deepEqual(after.view.moveNumbers, before.view.moveNumbers);
    assert.equal(after.game.modified, true);
    // Undo stops at the game found again.
    assert.equal(after.view.enabled['57643'], false);
  });
});

// The storage refuses what is longer than the kept game of the moment, as a full quota does.
function FillStorageQuota(page) {
  return page.evaluate(() => {
    const quota = localStorage.getItem('kavo.game').length;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (value.length > quota) {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      }
      setItem.call(this, key, value);
    };
  });
}

function Notice(page) {
  return page
    .locator('#notice')
    .evaluate((notice) => ({ hidden: notice.hidden, text: notice.textContent }));
}

test('a game too large for the storage: the page says so, and a reload finds the last copy that fitted', async () => {
  await WithPage({}, async (page) => {
    for (const [x, y] of kGameClicks.slice(0, 3)) {
      await Click(page, x, y);
    }
    assert.equal((await Notice(page)).hidden, true);
    const fitted = await Reports(page);
    await FillStorageQuota(page);

    await Click(page, ...kGameClicks[3]);
    assert.equal((await Reports(page)).game.moveCount, 4);
    assert.deepEqual(await Notice(page), {
      hidden: false,
      text: '棋局太大，浏览器的存储已放不下：此后的改动不再留在浏览器中，重新载入页面只能找回最后一次放得下的棋局。请用“另存为”把棋谱保存到文件。',
    });
    await ExpectVisible(page.locator('#notice'));

    // A game that fits again is kept again, and the notice goes.
    await Command(page, 57643);
    assert.equal((await Notice(page)).hidden, true);
    await Click(page, ...kGameClicks[3]);
    assert.equal((await Notice(page)).hidden, false);

    await page.reload();
    await WaitReady(page);
    assert.deepEqual((await Reports(page)).game, fitted.game);
    assert.equal((await Notice(page)).hidden, true);
  });
});

async function ExpectVisible(locator) {
  assert.equal(await locator.isVisible(), true);
  const box = await locator.boundingBox();
  assert.ok(box.height > 0 && box.width > 0, JSON.stringify(box));
}

test('on a phone: the board fits the screen, sharp; a tap is a click and a long press the right click', async () => {
  await WithPage(
    { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
    async (page) => {
      const size = await page.evaluate(() => {
        const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('board'));
        return {
          css: canvas.getBoundingClientRect().width,
          pixels: canvas.width,
          page: document.documentElement.scrollWidth,
        };
      });
      assert.ok(size.css <= 360 && size.css >= 340, `${size.css}`);
      assert.equal(size.pixels, Math.round(size.css * 3));
      assert.ok(size.page <= 360);
      for (const [x, y] of [
        [5, 5],
        [4, 5],
        [9, 9],
      ]) {
        const at = await PointOnScreen(page, x, y);
        await page.touchscreen.tap(at.x, at.y);
      }
      assert.deepEqual((await Reports(page)).game.record, [
        [5, 5],
        [4, 5],
        [9, 9],
      ]);
      // The right click deletes one stone in that mode; a long press is the right click.
      await Command(page, 32796);
      const at = await PointOnScreen(page, 4, 5);
      const cdp = await page.context().newCDPSession(page);
      const touch = (type, points) =>
        cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
      await touch('touchStart', [{ x: at.x, y: at.y }]);
      await page.waitForFunction(() => window.kavoPage.Reports().game.board[4][3] === '.');
      await touch('touchEnd', []);
      const { game } = await Reports(page);
      assert.equal(game.record.length, 3);
      assert.deepEqual((await Pixels(page, [[60 * 4 + 12, 60 * 5 + 12]])).map(Kind), ['wood']);
    },
  );
});

const kCrazyGnu = path.join(sgfSample, 'engine-games/olympiad2006/9x9/crazy-gnu.sgf');
const kCrazyGnuLine = 'Kavo *  黑 CrazyStone  白 GNU Go 3.7.10  B+6.5  2006-05-27  Olympiad 2006';

// The line as the page renders it, its blanks as they are shown.
function InfoLine(page) {
  return page.locator('#gameinfo').innerText();
}

test("an imported SGF file's players, result, date and event show under the board, and after a reload", async () => {
  await WithPage({}, async (page) => {
    assert.equal(await InfoLine(page), '');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), Command(page, 32802)]);
    await chooser.setFiles(kCrazyGnu);
    await page.waitForFunction(() => window.kavoPage.Reports().game.record.length > 0);
    assert.equal(await InfoLine(page), kCrazyGnuLine);
    assert.equal((await Reports(page)).view.infoLine, kCrazyGnuLine);
    // The line sits under the board, as wide as the board, and in sight.
    const board = await page.locator('#board').boundingBox();
    const line = await page.locator('#gameinfo').boundingBox();
    assert.ok(
      line.y >= board.y + board.height - 1 && line.height > 10,
      JSON.stringify({ board, line }),
    );
    assert.equal(Math.round(line.width), Math.round(board.width));
    await page.reload();
    await WaitReady(page);
    assert.equal(await InfoLine(page), kCrazyGnuLine);
    // A new game has nothing to say.
    await page.keyboard.press('Control+n');
    await page.locator('dialog.question[open]').getByText('否(N)').click();
    await page.waitForFunction(() => document.getElementById('gameinfo').innerText === '');
  });
});

test('棋局信息 edits the game information in its box, and the comment pane writes the comment of the position shown, as kavo-tool does; a reload keeps both', async () => {
  await WithPage({}, async (page) => {
    const box = page.locator('dialog.game-info[open]');
    await Command(page, 32833);
    await box.locator('input[name="PB"]').fill('秀策');
    await box.locator('input[name="KM"]').fill('0');
    await box.getByText('确定').click();
    assert.equal(await InfoLine(page), 'Kavo *  黑 秀策');
    // The box's answer is one change, as on the desktop.
    await page.keyboard.press('Control+z');
    assert.deepEqual((await Reports(page)).game.gameInfo, ToolReport([]).gameInfo);
    await page.keyboard.press('Control+y');
    assert.equal((await Reports(page)).game.gameInfo.KM, '0');
    // Cancel keeps what was there.
    await Command(page, 32833);
    assert.equal(await box.locator('input[name="PB"]').inputValue(), '秀策');
    await box.locator('input[name="PB"]').fill('x');
    await box.getByText('取消').click();
    assert.equal((await Reports(page)).game.gameInfo.PB, '秀策');

    // The pane is in 查看; what is written there goes to the position shown when the board is
    // clicked next.
    const pane = page.locator('#commentpane');
    assert.equal(await pane.isVisible(), false);
    await Command(page, 32834);
    assert.equal(await pane.isVisible(), true);
    await Click(page, 5, 5);
    await pane.locator('textarea').fill('好手');
    await Click(page, 3, 3);
    assert.equal(await pane.locator('textarea').inputValue(), '');
    await Command(page, 32776);
    assert.equal(await pane.locator('textarea').inputValue(), '好手');
    const tool = ToolReport(['info:PB=秀策', 'info:KM=0', '5,5', 'comment:好手', '3,3', 'back']);
    const { game } = await Reports(page);
    assert.deepEqual(game.gameInfo, tool.gameInfo);
    assert.deepEqual(game.comments, tool.comments);

    await page.reload();
    await WaitReady(page);
    assert.equal(await pane.isVisible(), true);
    assert.equal(await pane.locator('textarea').inputValue(), '好手');
    assert.deepEqual((await Reports(page)).game.comments, tool.comments);
  });
});

test("the boxes' buttons carry the core's texts, and their letter presses them", async () => {
  await WithPage({}, async (page) => {
    await Click(page, 3, 3);
    await page.keyboard.press('Control+n');
    const box = page.locator('dialog.question[open]');
    assert.deepEqual(await box.locator('footer button').allTextContents(), [
      '是(Y)',
      '否(N)',
      '取消',
    ]);
    assert.deepEqual(await box.locator('footer button u').allTextContents(), ['Y', 'N']);
    await page.keyboard.press('n');
    await page.waitForFunction(() => window.kavoPage.Reports().game.moveCount === 0);
    await Click(page, 3, 3);
    await Command(page, 57604);
    const saveAs = page.locator('dialog.save-as[open]');
    assert.equal(await saveAs.locator('header').textContent(), '另存为');
    assert.equal(await saveAs.locator('label').textContent(), '文件名称(N)：');
    assert.deepEqual(await saveAs.locator('footer button').allTextContents(), ['保存(S)', '取消']);
    // In the name field a letter is part of the name.
    await saveAs.locator('input').press('s');
    assert.equal(await saveAs.locator('input').inputValue(), 's');
    await saveAs.getByText('取消').click();
    await saveAs.waitFor({ state: 'detached' });
  });
});

test('offline, once the service worker has kept the page: a reload still brings it up, and it plays', async () => {
  const ownSite = await ServeSite();
  let closed = false;
  try {
    await WithPage(
      {},
      async (page) => {
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await Click(page, 5, 5);
        await ownSite.close();
        closed = true;
        await page.context().setOffline(true);
        await page.reload();
        await WaitReady(page);
        assert.equal(await page.evaluate(() => navigator.onLine), false);
        assert.deepEqual((await Reports(page)).game.record, [[5, 5]]);
        await Click(page, 4, 4);
        assert.deepEqual((await Reports(page)).game.record, [
          [5, 5],
          [4, 4],
        ]);
        // The help page was kept too.
        const help = await page.evaluate(() => fetch('help/kavo.html').then((r) => r.ok));
        assert.equal(help, true);
      },
      ownSite.url,
    );
  } finally {
    if (!closed) {
      await ownSite.close();
    }
  }
});

test('in an open menu the arrows move through the items that can run and through the menus; Enter runs, Escape closes', async () => {
  await WithPage({}, async (page) => {
    const lit = () =>
      page.evaluate(() => {
        const item = document.querySelector('.menu.open li.active');
        return item
          ? [
              item.querySelector('.label').textContent,
              document.getElementById('prompt').textContent,
            ]
          : null;
      });
    const label = async () => (await lit())?.[0] ?? null;
    // Opened from the keyboard, a menu lights its first item that can run: in 编辑 the first
    // three cannot.
    await page.keyboard.press('Alt+e');
    assert.deepEqual(await lit(), ['复制(C)', '复制被选对象并将其置于剪贴板上']);
    const steps = [
      ['ArrowDown', '粘贴(P)'],
      ['ArrowDown', '棋局信息(I)...'],
      ['ArrowDown', '复制(C)'],
      ['ArrowUp', '棋局信息(I)...'],
      ['ArrowRight', '虚着Pass(P)'],
      ['ArrowDown', '虚着到尾数第8手(H)'],
      ['ArrowLeft', '复制(C)'],
      ['ArrowLeft', '新建(N)'],
      ['ArrowLeft', 'Kavo软件帮助文档(H)...'],
      ['ArrowRight', '新建(N)'],
      // 退出 is not the page's: up from the first item comes to 打印设置.
      ['ArrowUp', '打印设置(R)...'],
      ['Escape', null],
    ];
    for (const [key, expected] of steps) {
      await page.keyboard.press(key);
      assert.equal(await label(), expected, key);
    }
    assert.equal(await page.locator('.menu.open').count(), 0);
    // While a menu is open the arrows move in it, not through the record.
    await Click(page, 5, 5);
    await Click(page, 4, 4);
    await page.keyboard.press('Control+b');
    await page.keyboard.press('Alt+g');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowDown');
    assert.equal(await label(), '虚着Pass(P)');
    assert.equal((await Reports(page)).game.moveCount, 1);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.kavoPage.Reports().game.moveCount === 2);
    assert.equal(await page.locator('.menu.open').count(), 0);
    assert.deepEqual((await Reports(page)).game, ToolReport(['5,5', '4,4', 'back', 'pass']));
  });
});

test("the toolbar and the menus are the core's command table: every button its image, every mode its check mark", async () => {
  await WithPage({}, async (page) => {
    const buttons = page.locator('#toolbar button.tool');
    assert.equal(await buttons.count(), 22);
    for (const button of await buttons.all()) {
      assert.equal(
        await button.locator('svg').count(),
        1,
        await button.getAttribute('data-command'),
      );
    }
    const checked = (id) =>
      page
        .locator(`li[data-command="${id}"]`)
        .evaluate((item) => item.classList.contains('checked'));
    // The number display (none, all), the board sizes (9, 13) and manual capture.
    assert.deepEqual(await Promise.all([32801, 32790, 32819, 32818, 32800].map(checked)), [
      true,
      false,
      true,
      false,
      false,
    ]);
    await Command(page, 32790);
    await Command(page, 32818);
    await Command(page, 32800);
    assert.deepEqual(await Promise.all([32801, 32790, 32819, 32818, 32800].map(checked)), [
      false,
      true,
      false,
      true,
      true,
    ]);
  });
});

// The boxes of the page's parts, in CSS pixels, and what a user would see wrong at a glance:
// a page wider or taller than the screen, the menus on two lines, small buttons.
function Layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height, bottom: y + height, right: x + width };
    };
    const part = (id) => box(document.getElementById(id));
    return {
      screen: { width: innerWidth, height: innerHeight },
      page: {
        width: document.documentElement.scrollWidth,
        height: document.documentElement.scrollHeight,
      },
      menubar: part('menubar'),
      titleTops: [...document.querySelectorAll('.menu-title')].map((t) => box(t).y),
      titleHeight: box(document.querySelector('.menu-title')).height,
      buttons: [...document.querySelectorAll('#toolbar .tool')].map(box),
      toolbar: part('toolbar'),
      board: part('board'),
      info: part('gameinfo'),
      status: part('statusbar'),
    };
  });
}

const kPhone = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true };
const kScreens = [
  { screen: 'a phone of 360 × 740', options: { ...kPhone, deviceScaleFactor: 3 }, fills: 'width' },
  { screen: 'a desktop of 1600 × 1000', options: { viewport: { width: 1600, height: 1000 } } },
];

for (const { screen, options, fills } of kScreens) {
  test(`on ${screen}: the page fits the screen, the menus on one line, the board as large as the screen allows`, async () => {
    await WithPage(options, async (page) => {
      const layout = await Layout(page);
      const message = JSON.stringify(layout);
      const near = (a, b) => Math.abs(a - b) <= 1;
      assert.ok(layout.page.width <= layout.screen.width, message);
      assert.ok(layout.page.height <= layout.screen.height, message);
      assert.ok(
        layout.titleTops.every((top) => top === layout.titleTops[0]),
        `menus on more than one line: ${message}`,
      );
      assert.ok(near(layout.menubar.height, layout.titleHeight), message);
      // The status bar follows the line under the board and ends at the screen's foot.
      assert.ok(near(layout.info.y, layout.board.bottom), message);
      assert.ok(near(layout.status.y, layout.info.bottom), message);
      assert.ok(near(layout.status.bottom, layout.screen.height), message);
      if (fills === 'width') {
        assert.ok(near(layout.board.width, layout.screen.width), message);
        for (const button of layout.buttons) {
          assert.ok(button.width >= 44 && button.height >= 44, JSON.stringify(button));
        }
        // Under the board, the status area has the rest of the screen.
        assert.ok(layout.status.height > 60, message);
      } else {
        // The board takes the whole height between the bars, far beyond the desktop's 600.
        assert.ok(layout.board.width > 800, message);
        assert.ok(layout.status.height < 40, message);
      }
      // Every menu opens inside the screen.
      for (const title of await page.locator('.menu-title').all()) {
        await title.click();
        const list = await page.locator('.menu.open ul').boundingBox();
        assert.ok(list.x >= 0 && list.x + list.width <= layout.screen.width, JSON.stringify(list));
        await title.click();
      }
    });
  });
}

test('the menus mark the board size and the number display as radio items, manual capture and the bars as check items', async () => {
  await WithPage({}, async (page) => {
    const marks = () =>
      page.evaluate(() =>
        Object.fromEntries(
          [...document.querySelectorAll('li[aria-checked]')].map((item) => [
            item.querySelector('.label').textContent,
            [
              item.getAttribute('role'),
              item.getAttribute('aria-checked'),
              getComputedStyle(item, '::before').content,
            ],
          ]),
        ),
      );
    const before = await marks();
    /** @type {[string, string, string, string][]} */
    const expected = [
      ['不显示手数(O)', 'menuitemradio', 'true', '"●"'],
      ['显示全部手数(N)', 'menuitemradio', 'false', 'none'],
      ['切换为9路棋盘', 'menuitemradio', 'true', '"●"'],
      ['切换为19路棋盘', 'menuitemradio', 'false', 'none'],
      ['切换手动和自动提吃方式', 'menuitemcheckbox', 'false', 'none'],
      ['工具栏(T)', 'menuitemcheckbox', 'true', '"✓"'],
    ];
    for (const [label, ...mark] of expected) {
      assert.deepEqual(before[label], mark, label);
    }
    await Command(page, 32790);
    await Command(page, 32800);
    const after = await marks();
    assert.deepEqual(after['显示全部手数(N)'], ['menuitemradio', 'true', '"●"']);
    assert.deepEqual(after['不显示手数(O)'], ['menuitemradio', 'false', 'none']);
    assert.deepEqual(after['切换手动和自动提吃方式'], ['menuitemcheckbox', 'true', '"✓"']);
  });
});

test('the status bar shows no empty box: every part of it that shows has a visible text', async () => {
  await WithPage({}, async (page) => {
    const empty = await page.evaluate(() =>
      [...document.querySelectorAll('#statusbar > *')]
        .filter((part) => getComputedStyle(part).display !== 'none')
        .filter((part) => {
          const colour = getComputedStyle(part).color;
          return part.textContent.trim() === '' || colour === 'rgba(0, 0, 0, 0)';
        })
        .map((part) => part.outerHTML),
    );
    assert.deepEqual(empty, []);
  });
});

// 设置 → 引擎设置 as a person opens it: the menu, then its item.
async function OpenSettings(page) {
  await Command(page, 32830);
  const box = page.locator('dialog.settings[open]');
  await box.waitFor();
  return box;
}

test("引擎设置 opens the page's settings; the second-tap option marks the tapped point, plays on a second tap there, and is kept", async () => {
  await WithPage({ ...kPhone, deviceScaleFactor: 2 }, async (page) => {
    const tap = async (x, y) => {
      const at = await PointOnScreen(page, x, y);
      await page.touchscreen.tap(at.x, at.y);
    };
    // A point of the ring the mark draws round the point, off the board's lines.
    const kinds = async (points) =>
      (
        await Pixels(
          page,
          points.map(([x, y]) => [60 * x + 17, 60 * y + 17]),
        )
      ).map(Kind);
    // Without the option a tap plays at once.
    await tap(5, 5);
    assert.deepEqual((await Reports(page)).game.record, [[5, 5]]);
    let box = await OpenSettings(page);
    assert.equal(await box.locator('header').textContent(), '引擎设置');
    assert.match(await box.locator('p').textContent(), /本浏览器/);
    const option = box.locator('input[type=checkbox]');
    assert.equal(await option.isChecked(), false);
    await option.check();
    await box.getByText('确定').click();
    await box.waitFor({ state: 'detached' });
    // A first tap marks its point only; a tap elsewhere moves the mark; a second tap plays.
    /** @type {[[number, number], [number, number][], string[]][]} */
    const steps = [
      [[4, 4], [[5, 5]], ['other', 'wood']],
      [[6, 6], [[5, 5]], ['wood', 'other']],
      [
        [6, 6],
        [
          [5, 5],
          [6, 6],
        ],
        ['wood', 'white'],
      ],
    ];
    for (const [point, record, marks] of steps) {
      await tap(...point);
      assert.deepEqual((await Reports(page)).game.record, record, JSON.stringify(point));
      assert.deepEqual(
        await kinds([
          [4, 4],
          [6, 6],
        ]),
        marks,
        JSON.stringify(point),
      );
    }
    // A mouse click is no tap: it plays at once.
    await Click(page, 3, 3);
    assert.equal((await Reports(page)).game.record.length, 3);
    await page.reload();
    await WaitReady(page);
    await tap(7, 7);
    assert.equal((await Reports(page)).game.record.length, 3);
    box = await OpenSettings(page);
    assert.equal(await box.locator('input[type=checkbox]').isChecked(), true);
    // Cancel leaves the setting as it was.
    await box.locator('input[type=checkbox]').uncheck();
    await box.getByText('取消').click();
    await box.waitFor({ state: 'detached' });
    box = await OpenSettings(page);
    assert.equal(await box.locator('input[type=checkbox]').isChecked(), true);
    await box.getByText('取消').click();
  });
});

// The text of a pane of the status bar, empty while it is hidden.
function Pane(page, id) {
  return page.evaluate((id) => {
    const pane = document.getElementById(id);
    return pane.hidden ? '' : pane.textContent;
  }, id);
}

const kConvertButton = '#toolbar button[data-command="32797"]';

test('the status bar tells the coming move with a stone of its colour and the stones taken; the conversion button lights while the coming flower stone may be converted', async () => {
  await WithPage({}, async (page) => {
    const seen = async () => ({
      next: await Pane(page, 'next'),
      stone: await page.locator('#next .stone').getAttribute('data-colour'),
      taken: await Pane(page, 'taken'),
      lit: await page.locator(kConvertButton).evaluate((b) => b.classList.contains('lit')),
    });
    /** @type {[string[], {next: string, stone: string, taken: string, lit: boolean}][]} */
    const steps = [
      [[], { next: '下一手 第1手 1/10 黑', stone: 'black', taken: '被提 黑0 白0', lit: false }],
      [
        ['5,5'],
        { next: '下一手 第2手 2/10 白', stone: 'white', taken: '被提 黑0 白0', lit: false },
      ],
      // White's 8th move puts the black stone in atari: the 9th may be black.
      [
        ['4,5', '1,1', '6,5', '1,9', '9,1', '9,9', '5,4'],
        { next: '下一手 第9手 9/10 可变黑白', stone: 'flower', taken: '被提 黑0 白0', lit: true },
      ],
      [
        ['convert'],
        { next: '下一手 第9手 9/10 黑', stone: 'black', taken: '被提 黑0 白0', lit: true },
      ],
      [
        ['5,6'],
        { next: '下一手 第10手 10/10 花', stone: 'flower', taken: '被提 黑0 白0', lit: false },
      ],
    ];
    for (const [words, expected] of steps) {
      for (const word of words) {
        if (word === 'convert') {
          // The conversion says in a box what it did.
          await page.locator(kConvertButton).click();
          const box = page.locator('dialog.message[open]');
          assert.equal(await box.locator('p').textContent(), '花子条件变黑白，请另下黑子或白子!');
          await box.locator('button').click();
          await box.waitFor({ state: 'detached' });
        } else {
          await Click(page, ...word.split(',').map(Number));
        }
      }
      assert.deepEqual(await seen(), expected, words.join(' '));
    }
    // The converted stone carries the flower badge in its upper right: pink petals round a
    // yellow heart.
    const heart = [60 * 5 + 30 - 2.2 * 5.4, 60 * 6 - 30 + 2.2 * 5.4];
    const [petal, yellow] = await Pixels(page, [[heart[0], heart[1] - 7.5], heart]);
    assert.ok(petal[0] > 200 && petal[1] < 140 && petal[2] > 130, JSON.stringify(petal));
    assert.ok(yellow[0] > 200 && yellow[1] > 180 && yellow[2] < 100, JSON.stringify(yellow));
    // The panes and the badge go when 查看 switches them off, and stay off after a reload.
    for (const id of [32842, 32844, 32845]) {
      await Command(page, id);
    }
    await page.reload();
    await WaitReady(page);
    assert.equal(await Pane(page, 'next'), '');
    assert.equal(await Pane(page, 'taken'), '');
    const [plain] = await Pixels(page, [heart]);
    assert.equal(Kind(plain), 'black');
    const checked = await page.evaluate(() =>
      [32842, 32843, 32844, 32845].map((id) =>
        document.querySelector(`li[data-command="${id}"]`).getAttribute('aria-checked'),
      ),
    );
    assert.deepEqual(checked, ['false', 'true', 'false', 'false']);
  });
});

// What a pixel of a mark shows: the red of a cross, the purple of a flower prohibition's square
// over the wood, or neither.
function MarkKind([r, g, b]) {
  if (r > 180 && g < 90 && b < 90) {
    return 'cross';
  }
  if (b > g + 25 && b > 120) {
    return 'square';
  }
  return 'none';
}

test('the points a click would refuse are marked, apart for the flower prohibitions, and the pointer names the rule', async () => {
  await WithPage({}, async (page) => {
    // Black 5,5 is taken by white's 8th move: its point is white's eye for the flower stone.
    const clicks = ['5,5', '4,5', '6,6', '5,4', '2,2', '6,5', '3,3', '5,6'];
    // Off the board's lines: on the cross's arm, and inside the square.
    const probes = [
      [60 * 5 + 8, 60 * 5 + 8],
      [60 * 1 + 6, 60 * 1 + 6],
    ];
    const marks = async () => (await Pixels(page, probes)).map(MarkKind);
    for (const word of clicks) {
      await Click(page, ...word.split(',').map(Number));
    }
    const { game } = await Reports(page);
    assert.deepEqual(game.forbidden, [{ x: 5, y: 5, reason: '花子禁手!彼方一气眼!' }]);
    assert.deepEqual(await marks(), ['square', 'none']);
    const at = await PointOnScreen(page, 5, 5);
    await page.mouse.move(at.x, at.y);
    assert.equal(await page.locator('#board').getAttribute('title'), '花子禁手!彼方一气眼!');
    // A black or white move's refusal is a cross: white 1,2 and 2,1 leave black no liberty
    // at 1,1.
    await page.keyboard.press('Control+n');
    await page.locator('dialog.question[open]').getByText('否(N)').click();
    for (const word of ['5,5', '1,2', '5,6', '2,1']) {
      await Click(page, ...word.split(',').map(Number));
    }
    assert.deepEqual(await marks(), ['none', 'cross']);
    const corner = await PointOnScreen(page, 1, 1);
    await page.mouse.move(corner.x, corner.y);
    const reason = (await Reports(page)).game.forbidden[0].reason;
    assert.equal(await page.locator('#board').getAttribute('title'), reason);
    // The click there is refused with that very text.
    await page.mouse.down();
    await page.mouse.up();
    const box = page.locator('dialog.message[open]');
    assert.equal(await box.locator('p').textContent(), reason);
    await box.locator('button').click();
    // 查看 switches the marks and the tooltip off.
    await Command(page, 32843);
    assert.deepEqual(await marks(), ['none', 'none']);
    await page.mouse.move(corner.x + 1, corner.y + 1);
    assert.equal(await page.locator('#board').getAttribute('title'), '');
  });
});

test('under the mouse the coming stone shows faintly on an empty point; a touch shows none', async () => {
  await WithPage({}, async (page) => {
    await Click(page, 5, 5);
    const centre = [60 * 3 + 12, 60 * 3 + 12];
    const [bare] = await Pixels(page, [centre]);
    const at = await PointOnScreen(page, 3, 3);
    await page.mouse.move(at.x, at.y);
    // White comes next: the wood turns paler, and grey, under the faint white stone.
    const [faint] = await Pixels(page, [centre]);
    assert.ok(faint[2] > bare[2] + 40, JSON.stringify({ bare, faint }));
    assert.equal((await Reports(page)).game.record.length, 1);
    await page.mouse.move(5, 5);
    assert.deepEqual(await Pixels(page, [centre]), [bare]);
  });
});

test('after 机械排局 the status bar says how many moves became passes and by which rule, and 打谱 steps to each of them', async () => {
  await WithPage({}, async (page) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), Command(page, 32802)]);
    await chooser.setFiles(kCrazyGnu);
    await page.waitForFunction(() => window.kavoPage.Reports().game.record.length > 0);
    assert.equal(await Pane(page, 'arranged'), '');
    await Command(page, 32811);
    const expected = ToolReport([`import:${kCrazyGnu}`, 'arrange']).arranged;
    assert.deepEqual((await Reports(page)).game.arranged, expected);
    assert.equal(await Pane(page, 'arranged'), '排局虚着2手 禁手!有棋子! 2');
    assert.equal(await page.locator('#arranged').getAttribute('title'), '变为虚着的手数: 38, 40');
    // 下一个排局虚着 and 上一个排局虚着 from the 打谱 menu.
    for (const [id, moveCount] of [
      [32840, 38],
      [32840, 40],
      [32841, 38],
    ]) {
      await Command(page, id);
      assert.equal((await Reports(page)).game.moveCount, moveCount, String(id));
    }
  });
});

test('on a touch screen a finger held on a refused point names the rule in the status bar', async () => {
  await WithPage({ ...kPhone, deviceScaleFactor: 2 }, async (page) => {
    for (const word of ['5,5', '4,5', '6,6', '5,4', '2,2', '6,5', '3,3', '5,6']) {
      const at = await PointOnScreen(page, ...word.split(',').map(Number));
      await page.touchscreen.tap(at.x, at.y);
    }
    assert.equal((await Reports(page)).game.forbidden[0].reason, '花子禁手!彼方一气眼!');
    const before = await Reports(page);
    const at = await PointOnScreen(page, 5, 5);
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) =>
      cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await touch('touchStart', [{ x: at.x, y: at.y }]);
    await page.waitForFunction(
      () => document.getElementById('prompt').textContent === '花子禁手!彼方一气眼!',
    );
    await touch('touchEnd', []);
    // The hold is still the right click, which finds nothing to take there.
    assert.deepEqual((await Reports(page)).game, before.game);
  });
});

// How many pixels of a square around the centre of a point of the 9-line board are of a kind.
async function KindsNearCentre(page, x, y) {
  const points = [];
  for (let dy = -12; dy <= 12; ++dy) {
    for (let dx = -12; dx <= 12; ++dx) {
      points.push([60 * x + dx, 60 * y + dy]);
    }
  }
  const counts = { black: 0, white: 0, flower: 0, wood: 0, other: 0 };
  for (const pixel of await Pixels(page, points)) {
    ++counts[Kind(pixel)];
  }
  return counts;
}

async function Band(page, left, top, width, height) {
  const points = [];
  for (let y = top; y < top + height; y += 2) {
    for (let x = left; x < left + width; x += 2) {
      points.push([x, y]);
    }
  }
  return Pixels(page, points);
}

test("the options of 查看: numbers centred in a colour that stands out, the usual coordinates, the stones' sounds; a reload keeps them", async () => {
  await WithPage({}, async (page) => {
    const checked = (id) =>
      page
        .locator(`li[data-command="${id}"]`)
        .evaluate((item) => item.classList.contains('checked'));
    assert.deepEqual(await Promise.all([32850, 32851, 32852].map(checked)), [false, false, true]);
    // Black's third stone takes white's corner stone; white's next stands in the middle.
    for (const [x, y] of [
      [2, 1],
      [1, 1],
      [1, 2],
      [5, 5],
    ]) {
      await Click(page, x, y);
    }
    assert.deepEqual((await Reports(page)).sounds, ['stone', 'stone', 'capture', 'stone']);
    await Command(page, 32790);
    assert.equal((await KindsNearCentre(page, 2, 1)).white, 0);
    assert.equal((await KindsNearCentre(page, 5, 5)).black, 0);
    await Command(page, 32850);
    assert.ok((await KindsNearCentre(page, 2, 1)).white > 8);
    assert.ok((await KindsNearCentre(page, 5, 5)).black > 8);

    const labelsBefore = await Band(page, 30, 0, 540, 28);
    await Command(page, 32851);
    const { view } = await Reports(page);
    assert.equal(view.usualCoordinates, true);
    assert.match(view.status, /4\.E5$/);
    assert.notDeepEqual(await Band(page, 30, 0, 540, 28), labelsBefore);

    // Stepping through the record is silent, and so is a stone once the sound is off.
    await page.keyboard.press('Home');
    await page.keyboard.press('End');
    await Command(page, 32852);
    await Click(page, 7, 7);
    assert.equal((await Reports(page)).sounds.length, 4);
    assert.deepEqual(await Promise.all([32850, 32851, 32852].map(checked)), [true, true, false]);

    await page.reload();
    await WaitReady(page);
    assert.deepEqual(await Promise.all([32850, 32851, 32852].map(checked)), [true, true, false]);
    assert.ok((await KindsNearCentre(page, 2, 1)).white > 8);
  });
});

// The page speaks the browser's language, English or else Chinese, sets <html lang> so, and
// 设置 → 语言 / Language switches to the other language, kept over a reload with the game.
for (const { locale, lang, file, refusal, guideTitle, helpTitle, other } of [
  {
    locale: 'en-US',
    lang: 'en',
    file: 'File',
    refusal: 'Illegal: a stone is already there!',
    guideTitle: 'A guide to three-colour Go',
    helpTitle: 'Kavo three-colour Go help',
    other: 'zh-CN',
  },
  {
    locale: 'zh-CN',
    lang: 'zh-CN',
    file: '文件(F)',
    refusal: '禁手!有棋子!',
    guideTitle: '三色围棋规则指南',
    helpTitle: '墨岚三色围棋Kavo 帮助',
    other: 'en',
  },
]) {
  test(`a browser in ${locale}: the menus, the boxes and <html lang> in its language, and the switch to the other`, async () => {
    await WithPage({ locale }, async (page) => {
      const shown = () =>
        page.evaluate(() => ({
          lang: document.documentElement.lang,
          file: document.querySelector('.menu-title').textContent,
        }));
      assert.deepEqual(await shown(), { lang, file });
      await Click(page, 5, 5);
      await Click(page, 5, 5);
      const box = page.locator('dialog.message[open]');
      await box.waitFor();
      assert.equal(await box.locator('p').textContent(), refusal);
      await box.locator('button').click();
      await box.waitFor({ state: 'detached' });
      const [guide] = await Promise.all([
        page.context().waitForEvent('page'),
        Command(page, 32853),
      ]);
      await guide.waitForLoadState();
      assert.equal(await guide.title(), guideTitle);
      await guide.close();
      const [help] = await Promise.all([page.context().waitForEvent('page'), Command(page, 32804)]);
      await help.waitForLoadState();
      assert.equal(await help.title(), helpTitle);
      await help.close();
      const language = page.locator('li[data-command="32856"]');
      await Promise.all([page.waitForEvent('load'), language.evaluate((item) => item.click())]);
      await WaitReady(page);
      assert.equal((await shown()).lang, other);
      assert.notEqual((await shown()).file, file);
      assert.equal((await Reports(page)).game.moveCount, 1);
    });
  });
}

// The pictures of the guide page that the browser could not draw.
function UndrawnPictures(guide) {
  return guide.$$eval('img', (images) =>
    images.filter((image) => !(image.complete && image.naturalWidth > 0)).map((image) => image.src),
  );
}

test("帮助's guide opens the rules guide with every picture drawn, and its link the English twin", async () => {
  await WithPage({}, async (page) => {
    const [guide] = await Promise.all([page.context().waitForEvent('page'), Command(page, 32853)]);
    await guide.waitForLoadState();
    assert.equal(await guide.title(), '三色围棋规则指南');
    assert.equal(await guide.locator('img').count(), 13);
    assert.deepEqual(await UndrawnPictures(guide), []);
    await Promise.all([guide.waitForEvent('load'), guide.click('a[href="guide-en.html"]')]);
    assert.equal(await guide.title(), 'A guide to three-colour Go');
    assert.equal(await guide.locator('img').count(), 13);
    assert.deepEqual(await UndrawnPictures(guide), []);
  });
});
