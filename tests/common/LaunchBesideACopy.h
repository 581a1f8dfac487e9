#pragma once

// The program's launch, while this process stands for the running copy of
// its data folder and answers it.

#include "RealProgram.h"
#include "launch/SingleInstance.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <memory>

namespace brixolan::test {

class LaunchBesideACopy {
public:
    RealProgram program;
    QList<QStringList> received;

    bool makeCopy() {
        if (!program.makeFolders()) return false;
        m_copy = std::make_unique<SingleInstance>(program.socket(),
                                                  program.data() + QStringLiteral("/.running.lock"));
        if (m_copy->settle({}, 200) != SingleInstance::Outcome::Primary) return false;
        QObject::connect(m_copy.get(), &SingleInstance::documentsReceived,
                         [this](const QStringList& documents) { received << documents; });
        return true;
    }

    // Runs this process's loop, the copy's, until the launch has ended.
    bool run(const QList<QByteArray>& arguments, const std::function<void()>& beforeExec = {}) {
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        QEventLoop loop;
        QObject::connect(&program.process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(RealProgram::kWaitMs, &loop, &QEventLoop::quit);
        program.start(arguments, {}, beforeExec);
        loop.exec();
        return program.process.state() == QProcess::NotRunning;
    }

private:
    std::unique_ptr<SingleInstance> m_copy;
};

} // namespace brixolan::test
