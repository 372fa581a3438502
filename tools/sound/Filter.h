/*
 * Splits a signal, sample by sample, into low, band and high parts. The state carries over from
 * one sample to the next, so each signal needs a filter of its own, fed in order.
 */
#pragma once

#include "sound/Signal.h"

namespace synth {

/// A two-pole state-variable filter, which stays stable while its pitch is swept.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    explicit Filter(double pPitch, double pResonance = std::numbers::sqrt2 / 2) : mLoss(1 / pResonance) {
        tune(pPitch);
    }

    void tune(double pPitch) {
        // The tangent grows without bound at half the sample rate; the cap stays below that.
        mStep = std::tan(std::numbers::pi * std::min(pPitch, HIGHEST_PITCH) / SAMPLE_RATE);
    }

    Output feed(double pSample) {
        // Solved for this sample's own band and low, so the loop has no delay.
        const double high = (pSample - (mLoss + mStep) * mBand - mLow) / (1 + mStep * (mLoss + mStep));
        const double band = mBand + mStep * high;
        const double low = mLow + mStep * band;
        mBand = band + mStep * high;
        mLow = low + mStep * band;
        // Scaled so that the band passes its centre pitch at level 1, whatever the resonance.
        return {low, band * mLoss, high};
    }

private:
    double mLoss;
    double mStep = 0;
    double mBand = 0;
    double mLow = 0;
};

}  // namespace synth
