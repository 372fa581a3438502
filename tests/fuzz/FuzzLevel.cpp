/*
 * Decodes arbitrary bytes as a level and, if that succeeds, plays two seconds of it frame by
 * frame. In a frame the ball moves and reports its collisions to the events, the rules act on
 * them, and then the map's clock advances. No result is checked, as the aim is to get through
 * without a failure.
 */
#include "engine/FrameTime.h"
#include "fuzz/Fuzz.h"
#include "levelplay/PlayRules.h"
#include "support/RecordingAudio.h"

namespace {

class Unwatched final : public tumbrix::PlayWatcher {
    void reacted(tumbrix::CollisionEvent /*pEvent*/, const tumbrix::PlayState& /*pNow*/) override {}
    void wetted(int /*pRingPointsUnder*/) override {}
    void sank() override {}
};

}  // namespace

/// Whatever loads must also be safe to play.
void tumbrix::fuzz(std::string_view pBytes) {
    static const MapTileCollideScript COLLIDE_DEFS;
    const LevelData level = decodeLevelData(pBytes);

    // A fixed seed lets the same bytes play out the same way again.
    engine::Random random(1);
    RecordingSounds sounds;
    MapState map(random, sounds);
    map.load(level);
    map.startClock();
    BallPhysicsScript ball;
    ball.init(map.entryCell().centre(), 1);

    NonReflectEventsScript events;
    const PlayRules rules(1, map.getTotalRows());
    PlayState play;
    Unwatched watcher;
    for (int frame = 0; frame < 2 * engine::FRAMES_PER_SECOND; ++frame) {
        // Without this the rules would see the last frame's collisions again.
        events.ResetObject();
        ball.ManualUpdate(engine::FRAME_MILLIS, {map, COLLIDE_DEFS, events, sounds}, play.kind,
                          MAX_DEGREES_PER_SEC);
        rules.playFrame(play, events.events(), ball.ring(), map, watcher);
        map.advanceClock();
    }
}
