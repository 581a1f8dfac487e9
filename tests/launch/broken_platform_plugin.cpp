// A platform plugin that Qt finds by its metadata (the offscreen platform's
// key) and cannot load: it needs a library that is not where the loader
// looks (built apart, with no run path to it).

#include <QObject>
#include <QtPlugin>

extern "C" int brixolan_vanishing_library_value();

extern "C" Q_DECL_EXPORT int brixolan_broken_plugin_value() {
    return brixolan_vanishing_library_value();
}

class BrokenPlatformPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "broken_platform_plugin.json")
};

#include "broken_platform_plugin.moc"
