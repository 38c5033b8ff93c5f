#pragma once
// Timing helpers the drivers share.
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

// The median wall time of runs calls of step, in milliseconds.
inline double medianMs(int runs, const std::function<void()>& step)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        t.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
