#pragma once

// Fakes of the platform seams: scripted message-box answers with recorded
// texts, counted beeps, a clock that only moves when told (or when a busy
// wait yields), recorded sound plays and volumes.

namespace brixolan::test {

class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    void install();
};

} // namespace brixolan::test
