#pragma once

// One representation of a picture, by its rank in size.

#include "util/Picture.h"

namespace brixolan::Fncts {

// The representation of rank n (0 = smallest), n clamped.
QImage GetPctDeSetImg(const Picture& picture, int n);

} // namespace brixolan::Fncts
