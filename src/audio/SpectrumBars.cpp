/*
 * Turns spectrum magnitudes into bar heights. lastBins spaces 28 band edges exponentially from bin
 * 1 up to 1023, heights sums each band and scales it to display rows, and palette gives the fill
 * colour of each row.
 */
#include "audio/SpectrumBars.h"

#include <algorithm>
#include <cmath>

namespace SpectrumBars {

QVector<int> lastBins() {
    QVector<int> last(count);
    int b0 = 0;
    for (int i = 0; i < count; ++i) {
        int b1 = int(std::trunc(std::pow(2.0, i * 10.0 / (count - 1))));
        // Each band is kept at least one bin wide and no higher than 1023, so the first bars,
        // where the power of two rises slowly, become single bins.
        b1 = std::max(std::min(b1, 1023), b0 + 1);
        last[i] = b1;
        b0 = b1;
    }
    return last;
}

QVector<int> heights(const QVector<float>& magnitudes) {
    static const QVector<int> last = lastBins();
    QVector<int> result(count, -1);
    int b0 = 0;
    for (int i = 0; i < count; ++i) {
        const int b1 = last[i];
        double sum = 0;
        for (int b = b0 + 1; b <= b1 && b < magnitudes.size(); ++b)
            sum += std::max(0.0f, magnitudes[b]);
        // Dividing by log10 of the band width plus 10 tempers wide bands. Bar 0 (one bin) with a
        // sum of 0.01 gives 17, and a sum of 0 gives -4, which is clamped to -1.
        const double h = std::trunc(std::sqrt(sum / std::log10(b1 - b0 + 10)) * 1.7 * rows - 4);
        result[i] = int(std::clamp(h, -1.0, double(rows - 1)));
        b0 = b1;
    }
    return result;
}

QVector<unsigned> palette() {
    QVector<unsigned> colours(rows);
    for (int k = 0; k < rows; ++k)
        colours[k] = 0xFF000000u | unsigned(2 * k) << 16 | unsigned(255 - 2 * k) << 8;
    return colours;
}

} // namespace SpectrumBars
