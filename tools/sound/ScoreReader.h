#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

#include "sound/Score.h"
#include "sound/ScoreLine.h"

namespace synth {

/// Turns score files into clips. An instrument is known from its definition on, in later files too.
class ScoreReader {
public:
    /// Throws std::runtime_error, with the file and the line, at the first fault.
    void read(std::istream& pText, const std::string& pFileName);

    const std::vector<Clip>& clips() const { return mClips; }

private:
    /// How the bars of the open clip fall in time.
    struct Metre {
        double beatLength = 0;
        /// The share of a beat that its first half takes.
        double swing = 0;
        int loopBars = 0;

        double timeOf(double pBar) const;
    };

    /// Where the open track has got to.
    struct Cursor {
        int bar = 0;
        double strum = 0;
        /// How many of the track's last notes a '-' would prolong.
        std::size_t sounding = 0;
    };

    void readLine(ScoreLine& pLine);
    void openInstrument(ScoreLine& pLine);
    void openClip(ScoreLine& pLine);
    void openTrack(ScoreLine& pLine);
    void addLayer(ScoreLine& pLine, Layer::Source pSource);
    void addBars(ScoreLine& pLine);
    void addBar(const ScoreLine& pLine, const std::vector<std::string>& pSteps);
    void addStep(const ScoreLine& pLine, std::string pStep, double pStart, double pEnd);

    std::map<std::string, Instrument> mInstruments;
    std::vector<Clip> mClips;

    Instrument* mOpenLayers = nullptr;
    Clip* mOpenClip = nullptr;
    Metre mMetre;
    Cursor mCursor;
};

}  // namespace synth
