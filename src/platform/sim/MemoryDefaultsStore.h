#pragma once
#include "platform/DefaultsStore.h"

#include <QMap>

// In-memory defaults for tests. Counts writes so tests can check that
// loading wrote nothing. Made to fail, it tells of each change as a store
// whose disk is full does: after the change, from the event loop.
class MemoryDefaultsStore final : public DefaultsStore {
public:
    std::optional<QVariant> value(const QString& key) const override
    {
        auto it = m_values.constFind(key);
        if (it == m_values.constEnd())
            return std::nullopt;
        return *it;
    }
    void setValue(const QString& key, const QVariant& value) override
    {
        m_values.insert(key, value);
        ++m_writes;
        Q_EMIT changed(key);
        tellOfSave();
    }
    void remove(const QString& key) override
    {
        if (m_values.remove(key)) {
            ++m_writes;
            Q_EMIT changed(key);
            tellOfSave();
        }
    }
    QStringList keys() const override { return m_values.keys(); }

    int writeCount() const { return m_writes; }
    void resetWriteCount() { m_writes = 0; }

    // From now on every save fails for `reason` (the first failure is also
    // reported as a problem), or, with an empty reason, succeeds again.
    void setFailing(const QString& reason) { m_failing = reason; }

private:
    void tellOfSave()
    {
        if (m_failing.isEmpty() && !unsaved())
            return; // saved, as ever
        std::optional<Problem> failure;
        if (!m_failing.isEmpty())
            failure
                = Problem { Problem::Kind::notSaved, QStringLiteral("/memory/defaults.json"), QString(), m_failing };
        QMetaObject::invokeMethod(
            this,
            [this, failure] {
                if (failure && !m_reported) {
                    m_reported = true;
                    reportProblem(*failure);
                }
                reportSave(failure);
            },
            Qt::QueuedConnection);
    }

    QString m_failing;
    bool m_reported = false;
    QMap<QString, QVariant> m_values;
    int m_writes = 0;
};
