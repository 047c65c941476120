// The page's tools run on the oldest Node.js that package.json admits (Debian 12's own is 18.20):
// every package of the lock file that names the Node.js it needs admits that one too, so that
// a newer release of a tool that needs a newer Node.js is seen before a fresh Debian 12 fails.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import semver from 'semver';

import { root } from './kavo_paths.mjs';

const ReadJson = (file) => JSON.parse(readFileSync(path.join(root, 'web', file), 'utf8'));

test('every package of the lock file runs on the oldest Node.js that the page admits', () => {
  const admitted = ReadJson('package.json').engines.node;
  const oldest = semver.minVersion(admitted);
  assert.ok(semver.satisfies('18.20.4', admitted), `Debian 12's Node.js 18.20 is not admitted`);
  const refused = Object.entries(ReadJson('package-lock.json').packages)
    .filter(([, entry]) => entry.engines?.node && !semver.satisfies(oldest, entry.engines.node))
    .map(([name, entry]) => `${name} ${entry.version} needs Node.js ${entry.engines.node}`);
  assert.deepEqual(refused, [], `on Node.js ${oldest}`);
});
