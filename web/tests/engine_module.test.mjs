// Kavo's player as the page's worker uses it from the module: the game goes in as the page
// keeps it, the move comes out and is played as a click.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';

import { loadCore, Using } from './kavo_paths.mjs';

let core;
before(async () => {
  core = await loadCore();
});

function WithGame(lines, fn) {
  return Using(new core.KavoGame(lines), fn);
}

function WithPlayer(settings, fn) {
  return Using(new core.KavoPlayer(JSON.stringify(settings)), fn);
}

// What the page's worker is handed: the game as the page keeps it, with its chance of a
// conversion.
function Kept(game) {
  return [game.keptGame(), JSON.parse(game.gameJson()).flowerConvertible];
}

// The player's move played through the page's actions; the game's report after it.
function PlayMove(game, move) {
  if (move.pass) {
    return JSON.parse(game.run(['pass'], true));
  }
  const [x, y] = move.point;
  return JSON.parse(game.run([...(move.convert ? ['convert'] : []), `${x},${y}`], true));
}

// A game of the player against itself, each move checked by the game's own rules: a stone
// that the rules refuse would leave the move count where it was.
function SelfPlay(lines, settings, moves) {
  return WithGame(lines, (game) =>
    WithPlayer(settings, (player) => {
      const played = [];
      for (let i = 0; i < moves; ++i) {
        const move = JSON.parse(player.move(...Kept(game)));
        assert.equal(move.error, undefined);
        const before = JSON.parse(game.gameJson()).moveCount;
        const report = PlayMove(game, move);
        assert.equal(report.moveCount, before + 1, `move ${i + 1}: ${JSON.stringify(move)}`);
        if (!move.pass) {
          // A conversion the rules refused would have left a flower stone.
          const stone = report.board[move.point[1] - 1][move.point[0] - 1];
          assert.ok(move.convert ? stone === 'X' || stone === 'O' : stone !== '.', `move ${i + 1}`);
        }
        played.push(move.pass ? 'pass' : `${move.convert ? 'convert ' : ''}${move.point}`);
      }
      return played;
    }),
  );
}

test('on each board the player answers moves that the rules take, flower moves included, and the same seed plays the same game', () => {
  for (const [lines, moves] of [
    [9, 24],
    [13, 12],
    [19, 12],
  ]) {
    const settings = { playouts: 200, seed: 7 };
    const first = SelfPlay(lines, settings, moves);
    assert.deepEqual(SelfPlay(lines, settings, moves), first, `${lines} lines`);
  }
});

test('the settings: a playout budget is spent exactly, a level as its playouts, and what is not understood keeps the default', () => {
  WithGame(9, (game) => {
    game.run(['5,5'], true);
    for (const [settings, playouts] of [
      [{ playouts: 300 }, 300],
      [{ level: 1 }, 500],
      [{ level: 2 }, 1000],
      [{ level: 0 }, 500],
      [{ level: 0, playouts: 300 }, 300],
      [{ level: 40, playouts: 300 }, 300],
      [{ playouts: -5, level: 1 }, 500],
      [{ playouts: 'many', level: 1 }, 500],
    ]) {
      const move = WithPlayer(settings, (player) => JSON.parse(player.move(...Kept(game))));
      assert.equal(move.playouts, playouts, JSON.stringify(settings));
    }
  });
});

test('bytes that hold no kept game get an error, not a move', () => {
  WithPlayer({ playouts: 100 }, (player) => {
    for (const bytes of [
      new Uint8Array(),
      new Uint8Array([1, 2, 3]),
      new TextEncoder().encode('(;SZ[9])'),
    ]) {
      assert.ok(JSON.parse(player.move(bytes, 0)).error, String(bytes));
    }
  });
});

test('the kept game carries the chance of a conversion: the player converts its flower move where that captures, and the page plays it so', () => {
  // White's 8th move has put black's stone at 1,3 in atari; its last liberty 1,2 is also the
  // last of white's stone at 1,1. A flower stone may not fill it; converted, black takes.
  WithGame(9, (game) => {
    game.run(['2,1', '1,1', '1,3', '2,3', '7,7', '7,3', '3,7', '1,4'], true);
    const move = WithPlayer({ playouts: 3000 }, (player) => JSON.parse(player.move(...Kept(game))));
    assert.deepEqual([move.point, move.convert], [[1, 2], true]);
    const report = PlayMove(game, move);
    assert.equal(report.board[1][0], 'X');
    assert.equal(report.board[0][0], '.');
  });
});
