#pragma once

#include <string>

namespace sumlace::bench {

struct Reading {
    double value;
    std::string remark;
};

// In a window (WindowMeasurements.cpp)
/// Counts everything that this process has touched, so it has to run first.
Reading PeakMemory();
Reading FirstFrame();
Reading IdleBoard();
Reading IdleHome();

// Without a window, on the virtual clock (FrameMeasurements.cpp)
Reading CompletionRoll();
Reading PlaceTile();
Reading OpenLevel();
Reading OpenPanel();
Reading Growth();

}  // namespace sumlace::bench
