// What the browser tests do to a running game page: press its buttons, wait on
// its scenes and frames, touch it through the DevTools protocol.
import assert from 'node:assert/strict';

export async function tap(page, name) {
  const center = await page.evaluate((button) => window.gapwing.buttonCenter(button), name);
  assert.ok(center, `no button ${name} in ${await page.evaluate(() => window.gapwing.scene)}`);
  await page.touchscreen.tap(center[0], center[1]);
}

export async function waitForScene(page, scene) {
  await page.waitForFunction((name) => window.gapwing.scene === name, scene, { timeout: 20000 });
}

// Frames stepped so far; waiting on them keeps the test at the game's pace.
export async function waitFrames(page, count) {
  const start = await page.evaluate(() => window.gapwing.frames);
  await page.waitForFunction((until) => window.gapwing.frames >= until, start + count, { timeout: 30000 });
}

// A held finger, which playwright's touchscreen cannot keep down.
export async function touch(session, type, x, y) {
  await session.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
}

// Rects are [x, y, width, height] in CSS pixels.
export function overlaps(a, b) {
  return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}
