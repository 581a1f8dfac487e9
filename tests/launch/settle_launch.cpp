// One launch of the program's single-instance lock and hand-over, in a
// process of its own, for the single-instance test:
//   settle_launch server lock waitMs document expected
// settles with that document and prints its outcome; the running program
// also prints each document it receives, and ends once it has received
// `expected` of them (never, with -1, until it is killed). With
// BRIXOLAN_TEST_LAUNCH_BARRIER naming a FIFO, it first says "ready" and
// settles once the FIFO is opened for writing: launches held at one barrier
// settle at the same moment. With BRIXOLAN_TEST_START_MS, the running
// program takes that long (its event loop not running) before it answers,
// as a slow start-up does.

#include "launch/SingleInstance.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace brixolan;

namespace {

const char* outcomeName(SingleInstance::Outcome outcome) {
    switch (outcome) {
    case SingleInstance::Outcome::Primary: return "Primary";
    case SingleInstance::Outcome::HandedOff: return "HandedOff";
    case SingleInstance::Outcome::Failed: return "Failed";
    case SingleInstance::Outcome::NoCopy: return "NoCopy";
    case SingleInstance::Outcome::Unreachable: return "Unreachable";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) return 2;
    const int waitMs = args[3].toInt();
    const QString document = args[4];
    const int expected = args[5].toInt();
    QTextStream out(stdout);
    if (const QByteArray barrier = qgetenv("BRIXOLAN_TEST_LAUNCH_BARRIER"); !barrier.isEmpty()) {
        out << "ready" << Qt::endl;
        ::close(::open(barrier.constData(), O_RDONLY | O_CLOEXEC));
    }
    SingleInstance launch(args[1], args[2]);
    int received = 0;
    QObject::connect(&launch, &SingleInstance::documentsReceived, [&](const QStringList& documents) {
        for (const QString& doc : documents) out << "received " << doc << Qt::endl;
        received += int(documents.size());
        if (received >= expected && expected >= 0) app.quit();
    });
    const SingleInstance::Outcome outcome = launch.settle({document}, waitMs);
    out << outcomeName(outcome) << Qt::endl;
    if (outcome != SingleInstance::Outcome::Primary || expected == 0) return 0;
    if (const int startMs = qEnvironmentVariableIntValue("BRIXOLAN_TEST_START_MS"); startMs > 0)
        ::usleep(useconds_t(startMs) * 1000);
    // Never left behind for long if the test is gone.
    QTimer::singleShot(expected < 0 ? 60000 : waitMs + 10000, &app, &QCoreApplication::quit);
    return app.exec();
}
