// The README's pictures of the page, taken in Debian's Chromium from the built page as a person
// would see it: docs/web-screenshot.png, a wide window with an imported game after 机械排局,
// and docs/web-phone-screenshot.png, a phone in the middle of a game. scripts/screenshot-web
// builds the page and runs this.
import path from 'node:path';

import { LaunchBrowser, ServeSite } from './browser.mjs';
import { root, sgfSample } from './kavo_paths.mjs';

const kGame = path.join(sgfSample, 'engine-games/olympiad2006/9x9/crazy-gnu.sgf');

async function Open(site, options) {
  const browser = await LaunchBrowser(options);
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  await page.goto(site.url);
  await page.waitForFunction(() => document.body.classList.contains('ready'));
  return { browser, page };
}

async function PointOnScreen(page, x, y) {
  const box = await page.locator('#board').boundingBox();
  const scale = box.width / 600;
  return { x: box.x + 60 * x * scale, y: box.y + 60 * y * scale };
}

// A command from its menu, as a person runs it.
async function Command(page, word) {
  const id = await page.evaluate(
    (word) =>
      [...document.querySelectorAll('li[data-command]')]
        .find((item) => item.querySelector('.label').textContent === word)
        .getAttribute('data-command'),
    word,
  );
  const item = page.locator(`li[data-command="${id}"]`);
  await item.evaluate((element) => element.closest('.menu').querySelector('.menu-title').click());
  await item.click();
}

const site = await ServeSite();
try {
  {
    const { browser, page } = await Open(site, { viewport: { width: 1280, height: 800 } });
    const [chooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      Command(page, '导入SGF文件(W)...'),
    ]);
    await chooser.setFiles(kGame);
    await page.waitForFunction(() => window.kavoPage.Reports().game.record.length > 0);
    await Command(page, '围棋SGF棋谱机械排局(J)');
    await Command(page, '显示最后10手手数(J)');
    await Command(page, '下一个排局虚着(N)');
    await page.keyboard.press('ArrowLeft');
    const at = await PointOnScreen(page, 8, 1);
    await page.mouse.move(at.x, at.y);
    await page.screenshot({ path: path.join(root, 'docs/web-screenshot.png') });
    await browser.close();
  }
  {
    const { browser, page } = await Open(site, {
      viewport: { width: 360, height: 740 },
      isMobile: true,
      hasTouch: true,
      deviceScaleFactor: 2,
    });
    for (const [x, y] of [
      [5, 5],
      [4, 5],
      [3, 3],
      [6, 5],
      [7, 7],
      [3, 7],
      [7, 3],
      [5, 4],
    ]) {
      const at = await PointOnScreen(page, x, y);
      await page.touchscreen.tap(at.x, at.y);
    }
    await page.screenshot({ path: path.join(root, 'docs/web-phone-screenshot.png') });
    await browser.close();
  }
} finally {
  await site.close();
}
