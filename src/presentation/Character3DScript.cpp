/*
 * Moves an object by a fixed step per axis and frame until all three axes sit on the target, and
 * starts its music track whenever it finds that track silent during the flight. boolIsInitail is
 * the state: true while flying, cleared by fly() on arrival and set again by restartAtStart().
 * Update calls place() last, so the step or restart just made shows in the same frame.
 */
#include "presentation/Character3DScript.h"

#include "engine/GameObject.h"
#include "presentation/MusicPlayerScript.h"

namespace game {

void Character3DScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SPEED_X, SPEED_Y, SPEED_Z, START_X, START_Y, START_Z, TARGET_X, TARGET_Y, TARGET_Z, LOOP,
        MUSIC_PLAYER, MUSIC_TRACK, floatX, floatY, floatZ, boolIsInitail);
}

void Character3DScript::Start() {
    restartAtStart();
}

void Character3DScript::Update() {
    if (boolIsInitail) {
        fly();
        keepMusicPlaying();
    } else if (LOOP) {
        // One frame at the target, then back to the start point.
        restartAtStart();
    }
    place();
}

void Character3DScript::spawnCharacter(float floatX1, float floatX2, float floatY1, float floatY2, float floatZ1,
                                       float floatZ2) {
    START_X = floatX1;
    TARGET_X = floatX2;
    START_Y = floatY1;
    TARGET_Y = floatY2;
    START_Z = floatZ1;
    TARGET_Z = floatZ2;
}

float Character3DScript::stepTowards(float floatValue, float floatTarget, float floatSpeed) {
    // Stops at the target instead of passing it: from 9 towards 10 at speed 2.5, the sum 11.5
    // becomes 10. The exact comparisons in fly() rely on this. With speed 0, an axis away from its
    // target never arrives.
    if (floatTarget > floatValue) {
        floatValue += floatSpeed;
        return floatValue >= floatTarget ? floatTarget : floatValue;
    }
    if (floatTarget < floatValue) {
        floatValue -= floatSpeed;
        return floatValue <= floatTarget ? floatTarget : floatValue;
    }
    return floatTarget;
}

void Character3DScript::fly() {
    floatX = stepTowards(floatX, TARGET_X, SPEED_X);
    floatY = stepTowards(floatY, TARGET_Y, SPEED_Y);
    floatZ = stepTowards(floatZ, TARGET_Z, SPEED_Z);
    // Axes arrive independently: at speed 2.5, distances of 5 and 10 take 2 and 4 frames, and the
    // flight ends with the slowest.
    if (floatX == TARGET_X && floatY == TARGET_Y && floatZ == TARGET_Z) {
        boolIsInitail = false;
    }
}

void Character3DScript::keepMusicPlaying() {
    MusicPlayerScript* musicPlayer = MUSIC_PLAYER.get();
    if (musicPlayer == nullptr) {
        return;
    }
    // Any code other than kMusicOver, kMusicPlay included, gets the title track.
    if (MUSIC_TRACK == MusicPlayerScript::kMusicOver) {
        if (!musicPlayer->isPlayMusicOver()) {
            musicPlayer->PlayMusicOver();
        }
    } else if (!musicPlayer->isPlayMusicTitle()) {
        musicPlayer->PlayMusicTitle();
    }
}

void Character3DScript::restartAtStart() {
    floatX = START_X;
    floatY = START_Y;
    floatZ = START_Z;
    boolIsInitail = true;
    place();
}

void Character3DScript::place() {
    gameObject().transform().localPosition = {floatX, floatY, floatZ};
}

}  // namespace game
