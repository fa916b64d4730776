#pragma once
// A window's control found by its object name, as the benchmarks drive the
// windows from outside. A name that is missing, names another kind of
// object, or is used twice ends the run with a message: the measurement
// would not be of the control it names.

#include <QObject>
#include <cstdio>
#include <cstdlib>

template <class T> T *namedChild(const QObject *parent, const char *name)
{
    const QList<QObject *> named = parent->findChildren<QObject *>(QString::fromLatin1(name));
    T *found = named.size() == 1 ? qobject_cast<T *>(named.first()) : nullptr;
    if (!found) {
        std::fprintf(stderr, "%s holds %lld objects named %s; the benchmark wants one %s\n",
                     parent->metaObject()->className(), static_cast<long long>(named.size()), name,
                     T::staticMetaObject.className());
        std::exit(1);
    }
    return found;
}
