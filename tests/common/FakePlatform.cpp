#include "FakePlatform.h"

namespace brixolan::test {

FakePlatform::FakePlatform() = default;
FakePlatform::~FakePlatform() = default;
void FakePlatform::install() {}

} // namespace brixolan::test
