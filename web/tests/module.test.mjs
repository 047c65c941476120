// What the module adds for the page to kavo-tool's actions: the files' folder, the import that
// waits for the save question, the line under the board, the standard buttons, and the game
// kept for a reload.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { before, test } from 'node:test';

import { kavoTool, loadCore, root, sgfSample, Using } from './kavo_paths.mjs';

let core;
before(async () => {
  core = await loadCore();
});

function WithGame(lines, fn) {
  return Using(new core.KavoGame(lines), fn);
}

test("a file keeps only the last part of its name, inside the module's folder", () => {
  WithGame(9, (game) => {
    for (const [name, expected] of [
      ['a.kvo', '/kavo/a.kvo'],
      ['../../etc/a.kvo', '/kavo/a.kvo'],
      ['dir/b.sgf', '/kavo/b.sgf'],
      ['..', '/kavo/Kavo'],
      ['', '/kavo/Kavo'],
    ]) {
      assert.equal(core.KavoGame.filePath(name), expected, name);
      assert.equal(game.putFile(name, new Uint8Array([1, 2])), expected, name);
      assert.deepEqual(game.fileBytes(expected), new Uint8Array([1, 2]), name);
    }
    assert.equal(game.fileBytes('/kavo/none.kvo'), null);
  });
});

test("an import of another board's game waits for the save question while the game is modified", () => {
  const nineteen = readFileSync(
    path.join(sgfSample, 'ai-games/master/09-2016.12.29-Meng_Tailing-Magist.sgf'),
  );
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
      assert.equal(game.restoreKeptGame(kept, modified, ''), true);
      assert.deepEqual(JSON.parse(game.gameJson()), expected);
      const view = JSON.parse(game.viewJson());
      assert.equal(view.title, modified ? 'Kavo' : 'kept.kvo');
      assert.equal(view.enabled['57643'], false);
      assert.equal(game.restoreKeptGame(new Uint8Array([1, 2, 3]), true, ''), false);
      assert.deepEqual(JSON.parse(game.gameJson()), expected);
    });
  }
});

const kCrazyGnu = readFileSync(path.join(sgfSample, 'engine-games/olympiad2006/9x9/crazy-gnu.sgf'));
const kCrazyGnuLine = 'Kavo *  黑 CrazyStone  白 GNU Go 3.7.10  B+6.5  2006-05-27  Olympiad 2006';

test("the line under the board is the desktop's: the file, its modified mark and what an SGF file says", () => {
  WithGame(9, (game) => {
    const infoLine = () => JSON.parse(game.viewJson()).infoLine;
    assert.equal(infoLine(), '');
    game.run(['5,5'], true);
    assert.equal(infoLine(), 'Kavo *');
    game.run([`save:${core.KavoGame.filePath('named.kvo')}`], true);
    assert.equal(infoLine(), 'named.kvo');
    const file = game.putFile('crazy-gnu.sgf', kCrazyGnu);
    // An import of a game of the same board replaces the game in the document and its file.
    game.run([`import:${file}`], true);
    assert.equal(infoLine(), kCrazyGnuLine.replace('Kavo', 'named.kvo'));
    game.run(['new'], true);
    assert.equal(infoLine(), '');
    // A value of bytes that are not UTF-8, from a file that names no character set (GB2312's
    // 李), and one over lines: the line is still one line of text.
    const odd = game.putFile(
      'odd.sgf',
      Uint8Array.from([
        ...Buffer.from('(;SZ[9]PB['),
        0xc0,
        0xee,
        ...Buffer.from(']PW[Two\nLines];B[cc])'),
      ]),
    );
    game.run([`import:${odd}`], true);
    assert.equal(infoLine(), 'Kavo *  黑 李  白 Two Lines');
    // Control characters show as U+FFFD, and the marks that turn the text's direction are left
    // out, as on the desktop.
    const marks = game.putFile(
      'marks.sgf',
      Buffer.from('(;SZ[9]PB[a\x01z]PW[\u202eevil\u202c]RE[x\uffffy]GN[\u2067g\u2069];B[cc])'),
    );
    game.run([`import:${marks}`], true);
    assert.equal(infoLine(), 'Kavo *  黑 a\ufffdz  白 evil  x\ufffdy  g');
  });
});

test('the kept game comes back with its information and comments; an older one with the information kept beside it', () => {
  const [kept, before] = WithGame(9, (game) => {
    game.run(
      [`import:${game.putFile('crazy-gnu.sgf', kCrazyGnu)}`, 'end', 'comment:终局', 'back'],
      true,
    );
    return [game.keptGame(), JSON.parse(game.gameJson())];
  });
  assert.equal(before.gameInfo.PB, 'CrazyStone');
  assert.equal(before.comments[String(before.record.length)], '终局');
  WithGame(9, (game) => {
    assert.equal(game.restoreKeptGame(kept, true, ''), true);
    const restored = JSON.parse(game.gameJson());
    assert.deepEqual(restored.gameInfo, before.gameInfo);
    assert.deepEqual(restored.comments, before.comments);
    assert.equal(JSON.parse(game.viewJson()).infoLine, kCrazyGnuLine);
  });
  // A game kept before the information went into its bytes: the same bytes up to the block.
  const older = kept.slice(0, Buffer.from(kept).indexOf('KVONOTES'));
  for (const [info, line] of [
    [JSON.stringify(before.gameInfo), kCrazyGnuLine],
    ['', 'Kavo *'],
    ['{"PB": 7}', 'Kavo *'],
    ['{"RE": "W+R"}', 'Kavo *  W+R'],
  ]) {
    WithGame(9, (game) => {
      assert.equal(game.restoreKeptGame(older, true, info), true);
      assert.equal(JSON.parse(game.viewJson()).infoLine, line, info);
      assert.deepEqual(JSON.parse(game.gameJson()).comments, {});
    });
  }
});

test("the boxes' standard buttons are named once, in the core, with the letter that presses them", () => {
  const shell = JSON.parse(core.shellJson());
  assert.deepEqual(shell.buttons, {
    ok: '确定',
    yes: '是(&Y)',
    no: '否(&N)',
    cancel: '取消',
    save: '保存(&S)',
    fileName: '文件名称(&N)：',
  });
});

test('files in each character set, and what an import leaves out, come out as kavo-tool shows them', () => {
  const dir = path.join(root, 'tests/data/sgf-encodings');
  const work = mkdtempSync(path.join(os.tmpdir(), 'kavo-module-'));
  try {
    const leftOut = path.join(work, 'left-out.sgf');
    writeFileSync(leftOut, '(;SZ[9]HA[2]AB[cc][gg];W[ec](;B[eg])(;B[ge]))(;SZ[9];B[cc])');
    const files = [
      ...readdirSync(dir)
        .filter((name) => name.endsWith('.sgf'))
        .map((name) => path.join(dir, name)),
      leftOut,
    ];
    assert.ok(files.length > 20);
    for (const file of files) {
      const name = path.basename(file);
      WithGame(19, (game) => {
        const imported = JSON.parse(
          game.run([`import:${game.putFile(name, readFileSync(file))}`], true),
        );
        const tool = JSON.parse(
          execFileSync(kavoTool, ['play', '--json', `import:${file}`], { encoding: 'utf8' }),
        );
        assert.deepEqual(imported.gameInfo, tool.gameInfo, name);
        assert.deepEqual(imported.messages, tool.messages, name);
        assert.deepEqual(imported.record, tool.record, name);
        if (name === 'gb2312-no-ca.sgf') {
          assert.equal(imported.gameInfo.PB, '古力');
          assert.equal(imported.gameInfo.PW, '柯洁');
        }
        if (name === 'left-out.sgf') {
          assert.deepEqual(imported.messages, [
            '此棋谱有让子/摆子 2 个，三色围棋棋谱不含摆子，已略去',
            '此棋谱有变化 1 个，只导入了主线，变化已略去',
            '此文件有棋谱 2 局，只导入了第一局',
          ]);
        }
      });
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

test("the shell's command table: each game command's word and id run the same command", () => {
  const { commands } = JSON.parse(core.shellJson());
  const words = commands.map((command) => command.word).filter((word) => word !== '');
  assert.equal(new Set(words).size, words.length);
  const opening = ['5,5', '4,4', '5,4', 'pass', '3,3', 'back', 'back'];
  for (const command of commands.filter(
    (c) => c.side === 'game' && c.word !== '' && c.word !== 'mode',
  )) {
    const [byWord, byId] = [
      (game) => game.run([command.word], true),
      (game) => game.command(command.id, true),
    ].map((run) =>
      WithGame(9, (game) => {
        game.run(opening, true);
        return [JSON.parse(run(game)), JSON.parse(game.viewJson())];
      }),
    );
    assert.deepEqual(byId, byWord, command.word);
  }
  // A game command that would put a modified game aside waits for the save question.
  WithGame(9, (game) => {
    game.run(['5,5'], true);
    const size13 = commands.find((c) => c.word === 'size13');
    assert.equal(JSON.parse(game.command(size13.id, false)).size, 9);
    assert.equal(JSON.parse(game.viewJson()).putAsideRefused, true);
    assert.equal(JSON.parse(game.command(size13.id, true)).size, 13);
  });
});
