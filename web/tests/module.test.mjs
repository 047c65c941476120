// What the module adds for the page to kavo-tool's actions: the files' folder, the import that
// waits for the save question, and the game kept for a reload.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { before, test } from 'node:test';

import { loadCore, sgfSample } from './kavo_paths.mjs';

let core;
before(async () => {
  core = await loadCore();
});

function WithGame(lines, fn) {
  const game = new core.KavoGame(lines);
  try {
    return fn(game);
  } finally {
    game.delete();
  }
}

test('a file keeps only the last part of its name, inside the module\'s folder', () => {
  WithGame(9, (game) => {
    for (const [name, expected] of [['a.kvo', '/kavo/a.kvo'], ['../../etc/a.kvo', '/kavo/a.kvo'],
      ['dir/b.sgf', '/kavo/b.sgf'], ['..', '/kavo/Kavo'], ['', '/kavo/Kavo']]) {
      assert.equal(core.KavoGame.filePath(name), expected, name);
      assert.equal(game.putFile(name, new Uint8Array([1, 2])), expected, name);
      assert.deepEqual(game.fileBytes(expected), new Uint8Array([1, 2]), name);
    }
    assert.equal(game.fileBytes('/kavo/none.kvo'), null);
  });
});

test('an import of another board\'s game waits for the save question while the game is modified', () => {
  const nineteen = readFileSync(path.join(sgfSample, 'ai-games/master/09-2016.12.29-Meng_Tailing-Magist.sgf'));
  WithGame(9, (game) => {
    const file = game.putFile('nineteen.sgf', nineteen);
    const played = JSON.parse(game.run(['5,5'], true));
    assert.deepEqual(JSON.parse(game.run([`import:${file}`], false)), played);
    assert.equal(JSON.parse(game.viewJson()).putAsideRefused, true);
    const imported = JSON.parse(game.run([`import:${file}`], true));
    assert.equal(imported.size, 19);
    assert.ok(imported.record.length > 100);
    assert.equal(JSON.parse(game.viewJson()).putAsideRefused, false);
    // A game with nothing to lose goes aside without the question.
    game.run(['size9'], true);
    assert.equal(JSON.parse(game.run([`import:${file}`], false)).size, 19);
    assert.equal(JSON.parse(game.viewJson()).putAsideRefused, false);
  });
});

test('the kept game comes back at its position, with its record, board and saved state', () => {
  for (const modified of [true, false]) {
    const [kept, expected] = WithGame(13, (game) => {
      game.run(['7,7', '6,6', '7,6', 'pass', '8,8', 'back', 'back'], true);
      if (!modified) {
        game.run([`save:${core.KavoGame.filePath('kept.kvo')}`], true);
      }
      return [game.keptGame(), JSON.parse(game.gameJson())];
    });
    WithGame(9, (game) => {
      assert.equal(game.restoreKeptGame(kept, modified), true);
      assert.deepEqual(JSON.parse(game.gameJson()), expected);
      const view = JSON.parse(game.viewJson());
      assert.equal(view.title, modified ? 'Kavo' : 'kept.kvo');
      assert.equal(view.enabled['57643'], false);
      assert.equal(game.restoreKeptGame(new Uint8Array([1, 2, 3]), true), false);
      assert.deepEqual(JSON.parse(game.gameJson()), expected);
    });
  }
});
