#pragma once
// A folder this account may not write, as a program folder installed for every user is: while one
// of these lives the folder has no write permission, and the thread gives up the capability that
// lets root write past permissions (a test runs as root too). Files in it can still be read.

#include <QFile>
#include <QString>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path)
        : folder(path)
        , savedPermissions(QFile::permissions(path))
    {
        QFile::setPermissions(folder, savedPermissions & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup
                                                           | QFile::WriteOther));
        syscall(SYS_capget, &header, savedCapabilities);
        __user_cap_data_struct limited[2] = {savedCapabilities[0], savedCapabilities[1]};
        limited[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, limited);
    }
    ~UnwritableFolder()
    {
        syscall(SYS_capset, &header, savedCapabilities);
        QFile::setPermissions(folder, savedPermissions);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QString folder;
    QFile::Permissions savedPermissions;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct savedCapabilities[2]{};
};
