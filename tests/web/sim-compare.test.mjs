// The simulator compiled to WebAssembly must play the same game as the
// native build: for every stage, several seeds and the autopilot on, both
// print byte-identical output (the summary, and each frame's watch line).
//
//   GAPWING_NATIVE=build/gapwing GAPWING_WASM=build-web/gapwing.js node --test tests/web/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);
const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const native = process.env.GAPWING_NATIVE ?? join(root, 'build', 'gapwing');
const wasm = process.env.GAPWING_WASM ?? join(root, 'build-web', 'gapwing.js');
const scenes = join(root, 'data', 'scenes');
const templates = join(root, 'data', 'templates');

const stages = readdirSync(scenes)
  .map((file) => file.replace(/\.json$/, ''))
  .filter((name) => /^Stage\d+$/.test(name))
  .sort((a, b) => Number(a.slice(5)) - Number(b.slice(5)));
const seeds = [1, 7, 4242];
const frames = 6000;
const watches = ['Player.position', 'GameController.MainGameScript.STOP'];

function stageRun(scene, seed) {
  return {
    name: `${scene} seed ${seed}`,
    args: ['--scene', scene, '--seed', String(seed), '--frames', String(frames), '--autopilot',
      ...watches.flatMap((what) => ['--watch', what])],
  };
}

// From the title through the menus, as a player walks in.
const menuRuns = [
  { name: 'Intro to stage 1', args: ['--scene', 'Intro', '--frames', '2400', '--seed', '5', '--autopilot'] },
  { name: 'Intro to preset 2', args: ['--scene', 'Intro', '--frames', '2400', '--seed', '9', '--autopilot',
    '--autopilot-level', 'preset2', '--autopilot-touch'] },
];
const runs = [...stages.flatMap((scene) => seeds.map((seed) => stageRun(scene, seed))), ...menuRuns];

async function simOutput(command, args) {
  const common = ['sim', '--scenes', scenes, '--templates', templates, ...args];
  const [program, programArgs] = command.endsWith('.js')
    ? [process.execPath, ['--no-experimental-fetch', command, ...common]]
    : [command, common];
  const { stdout } = await run(program, programArgs, { maxBuffer: 256 * 1024 * 1024 });
  return stdout;
}

// Where two outputs first part, as a short excerpt of each.
function firstDifference(expected, actual) {
  const expectedLines = expected.split('\n');
  const actualLines = actual.split('\n');
  const line = expectedLines.findIndex((text, index) => text !== actualLines[index]);
  const excerpt = (text) => (text ?? '(none)').slice(0, 300);
  return `line ${line + 1}:\n  native ${excerpt(expectedLines[line])}\n  wasm   ${excerpt(actualLines[line])}`;
}

test('the table covers every stage scene', () => {
  assert.ok(stages.length >= 10, `stages found: ${stages.join(', ')}`);
});

test('native and WebAssembly simulators give byte-identical output', { concurrency: availableParallelism() }, async (t) => {
  assert.ok(existsSync(native), `no native build at ${native}`);
  assert.ok(existsSync(wasm), `no WebAssembly build at ${wasm}`);
  await Promise.all(runs.map(({ name, args }) => t.test(name, async () => {
    const [expected, actual] = await Promise.all([simOutput(native, args), simOutput(wasm, args)]);
    assert.ok(expected.includes('"summary"'), 'the native run printed no summary');
    assert.ok(expected === actual, firstDifference(expected, actual));
  })));
});

// A run recorded by either build plays in the other to the same output.
test('a replay recorded by one build plays the same in the other', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'gapwing-replay-'));
  try {
    const runArgs = ['--scene', 'Intro', '--frames', '3000', '--seed', '3', '--autopilot',
      '--autopilot-level', 'stage6'];
    for (const [recorder, player, name] of [[native, wasm, 'native to wasm'], [wasm, native, 'wasm to native']]) {
      await t.test(name, async () => {
        const file = join(folder, `${name.replace(/ /g, '-')}.replay`);
        const live = await simOutput(recorder, [...runArgs, '--record', file]);
        const replayed = await simOutput(player, ['--replay', file]);
        assert.ok(live.includes('"summary"'), 'the recorded run printed no summary');
        assert.ok(live === replayed, firstDifference(live, replayed));
      });
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
