#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class MusicPlayerScript;

/// A decorative object that flies in a straight line from its start point to
/// its target point, again and again with LOOP. While it flies it keeps the
/// title track (or with MUSIC_TRACK 2 the game-over track) playing. It pays
/// no heed to pause or stop.
class Character3DScript : public engine::NamedComponent<"Character3DScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;
    void Update() override;

    /// Sets the start and target points; the flight under way is not changed,
    /// the new start point takes effect at the next loop.
    void spawnCharacter(float floatX1, float floatX2, float floatY1, float floatY2, float floatZ1, float floatZ2);

private:
    /// One step of one axis towards its target, landing on it exactly. Unlike
    /// motion::stepTowards, an axis that reaches or already equals its target
    /// takes the target's own value (its sign of zero, a NaN target).
    static float stepTowards(float floatValue, float floatTarget, float floatSpeed);
    void fly();
    void keepMusicPlaying();
    void restartAtStart();
    void place();

    float SPEED_X = 2.5f;
    float SPEED_Y = 2.5f;
    float SPEED_Z = 2.5f;
    float START_X = 0.0f;
    float START_Y = 0.0f;
    float START_Z = 0.0f;
    float TARGET_X = 0.0f;
    float TARGET_Y = 0.0f;
    float TARGET_Z = 0.0f;
    bool LOOP = false;
    engine::Ref<MusicPlayerScript> MUSIC_PLAYER;
    int MUSIC_TRACK = 0;
    float floatX = 0.0f;
    float floatY = 0.0f;
    float floatZ = 0.0f;
    bool boolIsInitail = false;
};

}  // namespace game
