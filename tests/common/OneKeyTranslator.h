#pragma once

// A translation that knows exactly one key of the game's table.

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace brixolan::test {

class OneKeyTranslator : public QTranslator {
public:
    OneKeyTranslator(QByteArray key, QString text) : m_key(std::move(key)), m_text(std::move(text)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        return qstrcmp(context, "Localisation") == 0 && m_key == sourceText ? m_text : QString();
    }

private:
    QByteArray m_key;
    QString m_text;
};

} // namespace brixolan::test
