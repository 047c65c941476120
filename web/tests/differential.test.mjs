// The module against kavo-tool: the same action words, run through the WebAssembly core in Node
// and through `kavo-tool play --json`, must leave the same game and write the same files.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { kavoTool, loadCore, sgfSample } from './kavo_paths.mjs';

// Every command word but "mode": the page offers no engine.
const kCommands = [
  'pass',
  'pass8',
  'convert',
  'back',
  'back10',
  'forward',
  'forward10',
  'start',
  'end',
  'capture',
  'chainmode',
  'stonemode',
  'new',
  'arrange',
  'undo',
  'redo',
];
// Real games of each board, imported, opened and pasted in the middle of play.
const kGames = {
  'nine.sgf': 'engine-games/9x9-4.sgf',
  'thirteen.sgf': 'engine-games/semeai/semeai15.sgf',
  'nineteen.sgf': 'ai-games/master/09-2016.12.29-Meng_Tailing-Magist.sgf',
};

let core;
let work;
before(async () => {
  core = await loadCore();
  work = mkdtempSync(path.join(os.tmpdir(), 'kavo-differential-'));
  for (const [name, file] of Object.entries(kGames)) {
    copyFileSync(path.join(sgfSample, file), path.join(work, name));
  }
});
after(() => rmSync(work, { recursive: true, force: true }));

// A small generator of its own, so that a failing sequence can be run again from its seed.
function Random(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    below: (n) => Math.floor(next() * n),
    pick: (list) => list[Math.floor(next() * list.length)],
  };
}

// Play in a corner of the board, so that stones meet, fight and are taken; now and then a
// point off the board, a right click, a command or a file.
function RandomWords(random, lines, files) {
  const words = [];
  const span = Math.min(lines, 7);
  const count = 40 + random.below(160);
  for (let i = 0; i < count; ++i) {
    const r = random.next();
    const x = 1 + random.below(span);
    const y = 1 + random.below(span);
    if (r < 0.62) {
      words.push(`${x},${y}`);
    } else if (r < 0.65) {
      words.push(`${random.pick([0, lines + 1, lines + 2, -3])},${y}`);
    } else if (r < 0.72) {
      words.push(`rclick:${x},${y}`);
    } else if (r < 0.93) {
      words.push(random.pick(kCommands));
    } else if (r < 0.94) {
      words.push(random.pick(['size19', 'size13', 'size9']));
    } else {
      words.push(
        random.pick([
          `save:${files.record}`,
          `export:${files.sgf}`,
          `open:${files.record}`,
          `import:${files.sgf}`,
          `paste:${files.sgf}`,
          ...Object.keys(kGames).flatMap((game) => [
            `open:${game}`,
            `import:${game}`,
            `paste:${game}`,
          ]),
        ]),
      );
    }
  }
  return words;
}

// kavo-tool's report, with the files of the words in the folder given. A file action that
// failed (a file not written yet) gives status 1, and the report all the same.
function ToolGame(lines, words, folder) {
  const inFolder = words.map((word) =>
    word.replace(
      /^(open|save|import|export|paste):(.*)$/,
      (_, verb, name) => `${verb}:${path.join(folder, name)}`,
    ),
  );
  const tool = spawnSync(kavoTool, ['play', '--size', String(lines), '--json', ...inFolder], {
    encoding: 'utf8',
    maxBuffer: 1 << 28,
  });
  assert.ok(
    tool.status === 0 || tool.status === 1,
    `kavo-tool play: ${tool.status} ${tool.stderr}`,
  );
  return JSON.parse(tool.stdout);
}

// The module's game, the words given one at a time as the page gives them, with the messages
// of all of them, and the bytes of the files named in outputs (null for one not written).
function ModuleGame(lines, words, putFiles, outputs) {
  const game = new core.KavoGame(lines);
  try {
    for (const [name, bytes] of Object.entries(putFiles)) {
      assert.equal(game.putFile(name, bytes), `/kavo/${name}`);
    }
    const messages = [];
    let report;
    for (const word of words) {
      const inFolder = word.replace(/^(open|save|import|export|paste):(.*)$/, '$1:/kavo/$2');
      report = JSON.parse(game.run([inFolder], true));
      messages.push(...report.messages);
    }
    report = report ?? JSON.parse(game.gameJson());
    const files = Object.fromEntries(
      outputs.map((name) => [name, game.fileBytes(`/kavo/${name}`)]),
    );
    return { report: { ...report, messages }, files };
  } finally {
    game.delete();
  }
}

function SampleBytes() {
  return Object.fromEntries(
    Object.keys(kGames).map((name) => [name, readFileSync(path.join(work, name))]),
  );
}

describe('random games give the same game and files in the module and kavo-tool', () => {
  for (const lines of [9, 13, 19]) {
    test(`${lines} lines`, () => {
      for (let seed = 1; seed <= 25; ++seed) {
        const random = Random(lines * 1000 + seed);
        const files = { record: `record-${lines}-${seed}.kvo`, sgf: `game-${lines}-${seed}.sgf` };
        const words = RandomWords(random, lines, files);
        const folder = mkdtempSync(path.join(work, 'run-'));
        for (const name of Object.keys(kGames)) {
          copyFileSync(path.join(work, name), path.join(folder, name));
        }
        const expected = ToolGame(lines, words, folder);
        const actual = ModuleGame(lines, words, SampleBytes(), [files.record, files.sgf]);
        const context = `seed ${lines * 1000 + seed}: ${words.join(' ')}`;
        assert.deepEqual(actual.report, expected, context);
        for (const name of [files.record, files.sgf]) {
          const toolFile = path.join(folder, name);
          const toolBytes = existsSync(toolFile) ? new Uint8Array(readFileSync(toolFile)) : null;
          assert.deepEqual(actual.files[name], toolBytes, `${name} of ${context}`);
        }
      }
    });
  }
});

function SampleFiles(folder) {
  return readdirSync(folder, { recursive: true, encoding: 'utf8' })
    .filter((name) => /\.sgf$/i.test(name))
    .sort();
}

test('every committed real game opens, arranges, saves and exports the same', () => {
  const files = SampleFiles(sgfSample);
  assert.ok(files.length > 300);
  for (const file of files) {
    const name = path.basename(file);
    const folder = mkdtempSync(path.join(work, 'real-'));
    copyFileSync(path.join(sgfSample, file), path.join(folder, name));
    const words = [`open:${name}`, 'end', 'arrange', 'back', 'save:out.kvo', 'export:out.sgf'];
    const expected = ToolGame(9, words, folder);
    const actual = ModuleGame(9, words, { [name]: readFileSync(path.join(folder, name)) }, [
      'out.kvo',
      'out.sgf',
    ]);
    assert.deepEqual(actual.report, expected, file);
    for (const out of ['out.kvo', 'out.sgf']) {
      const toolFile = path.join(folder, out);
      const toolBytes = existsSync(toolFile) ? new Uint8Array(readFileSync(toolFile)) : null;
      assert.deepEqual(actual.files[out], toolBytes, `${out} of ${file}`);
    }
    rmSync(folder, { recursive: true });
  }
});

test("a malformed word is refused with kavo-tool's complaint and changes nothing", () => {
  const game = new core.KavoGame(9);
  try {
    game.run(['5,5'], true);
    const before = game.gameJson();
    for (const word of ['5;5', 'rclick:', 'open:', 'x,1', '1,2,3', '99999999999,1']) {
      const tool = spawnSync(kavoTool, ['play', '--json', '5,5', word], { encoding: 'utf8' });
      assert.equal(tool.status, 2, word);
      const refusal = JSON.parse(game.run(['pass', word], true));
      assert.deepEqual(Object.keys(refusal), ['error'], word);
      assert.equal(`kavo-tool play: ${refusal.error}\n`, tool.stderr, word);
      assert.equal(game.gameJson(), before, word);
    }
  } finally {
    game.delete();
  }
});
