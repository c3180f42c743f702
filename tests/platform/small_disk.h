#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <limits>

namespace Testing {

/// For as long as it lives, lays the files that SQLite opens on a disk with only so much room left: a write that
/// would grow a file by more than that fails as it does on a full disk, and shrinking or deleting a file gives its
/// room back. A database keeps the disk that it was opened on, so make this first. One at a time.
class SmallDisk {
public:
    static constexpr std::int64_t kRoomy = std::numeric_limits<std::int64_t>::max() / 2;

    explicit SmallDisk(std::int64_t room = kRoomy) : _real(sqlite3_vfs_find(nullptr)) {
        _vfs = *_real;
        _vfs.zName = "small-disk";
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.xOpen = Open;
        _vfs.xDelete = Delete;
        _vfs.pAppData = this;
        _room = room;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~SmallDisk() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// In bytes.
    void SetRoom(std::int64_t room) {
        _room = room;
        _filled = false;
    }
    std::int64_t Room() const { return _room; }
    /// Until `SetRoom`, every write fails, even one that would not grow its file, and nothing freed makes room.
    void Fill() {
        _room = 0;
        _filled = true;
    }
    /// How many writes found no room.
    int Refusals() const { return _refusals; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real; ///< Lies just behind this record.
        SmallDisk* disk;
    };

    void Free(std::int64_t bytes) {
        if (!_filled) _room += bytes;
    }

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static SmallDisk& DiskOf(sqlite3_file* file) { return *reinterpret_cast<File*>(file)->disk; }
    static std::int64_t SizeOf(sqlite3_file* real) {
        sqlite3_int64 size = 0;
        real->pMethods->xFileSize(real, &size);
        return size;
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto& disk = *static_cast<SmallDisk*>(vfs->pAppData);
        auto& ours = *reinterpret_cast<File*>(file);
        ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
        ours.disk = &disk;
        const int status = disk._real->xOpen(disk._real, name, ours.real, flags, outFlags);
        ours.base.pMethods = ours.real->pMethods ? &kMethods : nullptr;
        return status;
    }

    static int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
        auto& disk = *static_cast<SmallDisk*>(vfs->pAppData);
        std::error_code unknown;
        const auto size = std::filesystem::file_size(name, unknown);
        const int status = disk._real->xDelete(disk._real, name, syncFolder);
        if (status == SQLITE_OK && !unknown) disk.Free(static_cast<std::int64_t>(size));
        return status;
    }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        SmallDisk& disk = DiskOf(file);
        const std::int64_t growth = std::max<std::int64_t>(0, offset + amount - SizeOf(Real(file)));
        if (growth > disk._room || disk._filled) {
            ++disk._refusals;
            return SQLITE_FULL;
        }
        const int status = Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
        if (status == SQLITE_OK) disk._room -= growth;
        return status;
    }

    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        const std::int64_t before = SizeOf(Real(file));
        const int status = Real(file)->pMethods->xTruncate(Real(file), size);
        if (status == SQLITE_OK) DiskOf(file).Free(std::max<std::int64_t>(0, before - size));
        return status;
    }

    /// Calls the real file's method of the same name.
    template <auto Method, class... Arguments>
    static int Forward(sqlite3_file* file, Arguments... arguments) {
        return (Real(file)->pMethods->*Method)(Real(file), arguments...);
    }

    /// The index that lets several programs share a log is a file too, which grows as the log does.
    static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
        if (extend && DiskOf(file)._filled) {
            ++DiskOf(file)._refusals;
            return SQLITE_IOERR_SHMSIZE;
        }
        return Forward<&sqlite3_io_methods::xShmMap>(file, region, size, extend, memory);
    }

    static int Close(sqlite3_file* file) { return Forward<&sqlite3_io_methods::xClose>(file); }
    static void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }

    static constexpr sqlite3_io_methods kMethods{
        .iVersion = 3,
        .xClose = Close,
        .xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        .xWrite = Write,
        .xTruncate = Truncate,
        .xSync = Forward<&sqlite3_io_methods::xSync, int>,
        .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        .xLock = Forward<&sqlite3_io_methods::xLock, int>,
        .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
        .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
        .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
        .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
        .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
        .xShmMap = ShmMap,
        .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
        .xShmBarrier = ShmBarrier,
        .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
        .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };

    sqlite3_vfs* _real;
    sqlite3_vfs _vfs{};
    std::int64_t _room = 0;
    bool _filled = false;
    int _refusals = 0;
};

} // namespace Testing
