#include "util/PictureRank.h"

#include <algorithm>

namespace brixolan::Fncts {

QImage GetPctDeSetImg(const Picture& picture, int n) {
    // Chosen by width, from what the picture knows without decoding: only the
    // representation returned is made.
    QList<int> order;
    for (int i = 0; i < picture.representationCount(); ++i) order.append(i);
    if (order.isEmpty()) return {};
    std::stable_sort(order.begin(), order.end(), [&picture](int a, int b) {
        return picture.representationPixels(a).width() < picture.representationPixels(b).width();
    });
    return picture.representation(order[qBound(0, n, int(order.size()) - 1)]);
}

} // namespace brixolan::Fncts
