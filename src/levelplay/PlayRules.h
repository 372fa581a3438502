#pragma once

#include <cstdint>
#include <span>

#include "ball/BallPhysicsScript.h"

namespace tumbrix {

/// How a play stands. A hazard or the water loses it.
enum class Fate : std::uint8_t { PLAYING, AT_EXIT, BOMBED, STRUCK, SUNK };

/// All that the rules carry from one frame of play to the next.
struct PlayState {
    BallKind kind = BALL_FOOTBALL;
    Fate fate = Fate::PLAYING;
    int stars = 0;
    /// In map rows.
    float waterLine = 0;

    bool isPlaying() const { return fate == Fate::PLAYING; }
    bool hasWon() const { return fate == Fate::AT_EXIT; }
    bool isLost() const { return !isPlaying() && !hasWon(); }
};

/// Told of each thing the rules have done, once they have done it, so that it can be seen and heard.
class PlayWatcher {
public:
    virtual void reacted(CollisionEvent pEvent, const PlayState& pNow) = 0;
    /// Each frame in which the ball plays on after its events, before it sinks, if it does.
    virtual void wetted(int pRingPointsUnder) = 0;
    virtual void sank() = 0;

protected:
    ~PlayWatcher() = default;
};

/// The rules of play in a level, which the game and the level check both go by: what the ball's events do to
/// the map, the ball's kind and the play, and how the water rises and takes the ball.
class PlayRules {
public:
    /// The rest of a frame's events are passed by.
    static constexpr std::size_t MOST_EVENTS_PER_FRAME = 100;

    PlayRules() = default;
    /// The water rises so many rows a second, and stops a row above the map.
    PlayRules(float pRisePerSec, int pRows)
        : mRisePerSec(pRisePerSec), mHighestWater(static_cast<float>(pRows + 1)) {}

    /// One frame of a ball in play, once it has moved: its events act in the order they came, every one of
    /// them even once the play has ended; then a ball that plays on may sink, and while it plays on the water
    /// rises.
    void playFrame(PlayState& pPlay, std::span<const CollisionEvent> pEvents,
                   const BallPhysicsScript::Ring& pRing, MapState& pMap, PlayWatcher& pWatcher) const;

private:
    float mRisePerSec = 0;
    float mHighestWater = 0;
};

}  // namespace tumbrix
