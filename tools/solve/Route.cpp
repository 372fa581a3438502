/*
 * Adds up the length of a route and plays it through the simulator, frame by frame.
 */
#include "solve/Route.h"

namespace solve {

int framesOf(const Route& pRoute) {
    int frames = 0;
    for (const Hold& hold : pRoute) frames += hold.frames;
    return frames;
}

// Ends early if the play does. Holds of 10 and 12 frames give at most 23 moments, start included.
std::vector<Moment> momentsAlong(const Route& pRoute, Simulator& pSimulator) {
    std::vector<Moment> moments{pSimulator.start()};
    pSimulator.goTo(moments.front());
    for (const auto [position, frames] : pRoute) {
        for (int frame = 0; frame < frames && pSimulator.now().isPlaying(); ++frame) {
            pSimulator.step(pSimulator.course().launch.rates[position]);
            moments.push_back(pSimulator.now());
        }
    }
    return moments;
}

}  // namespace solve
