#pragma once

// Environment variables as a test wants them, each put back as it was (set
// or unset) when the object goes.

#include <QByteArray>
#include <QMap>
#include <QtGlobal>

#include <optional>

namespace brixolan::test {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    // A null value unsets the variable.
    void set(const char* name, const QByteArray& value) {
        if (!m_saved.contains(name))
            m_saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    // HOME alone decides where the user's folders are.
    void home(const QByteArray& path) {
        set("HOME", path);
        set("XDG_DATA_HOME", {});
        set("XDG_CONFIG_HOME", {});
        set("XDG_STATE_HOME", {});
    }
    ~ScopedEnvironment() {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value()) qputenv(it.key(), *it.value());
            else qunsetenv(it.key());
        }
    }

private:
    QMap<QByteArray, std::optional<QByteArray>> m_saved;
};

} // namespace brixolan::test
