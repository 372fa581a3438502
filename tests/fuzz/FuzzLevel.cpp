#include "ball/BallPhysicsScript.h"
#include "ball/MapReactions.h"
#include "engine/FrameTime.h"
#include "fuzz/Fuzz.h"
#include "support/RecordingAudio.h"

/// Whatever loads must also be safe to play.
void tumbrix::fuzz(std::string_view pBytes) {
    static const MapTileCollideScript COLLIDE_DEFS;
    const LevelData level = decodeLevelData(pBytes);

    engine::Random random(1);
    RecordingSounds sounds;
    MapState map(random, sounds);
    map.load(level);
    map.startClock();
    BallPhysicsScript ball;
    ball.init(map.entryCell().centre(), 1);

    NonReflectEventsScript events;
    for (int frame = 0; frame < 2 * engine::FRAMES_PER_SECOND; ++frame) {
        events.ResetObject();
        ball.ManualUpdate(engine::FRAME_MILLIS, {map, COLLIDE_DEFS, events, sounds}, BALL_FOOTBALL,
                          MAX_DEGREES_PER_SEC);
        for (const CollisionEvent event : events.events()) applyEventToMap(event, map);
        map.advanceClock();
    }
}
