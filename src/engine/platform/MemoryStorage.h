#pragma once

#include <map>
#include <set>

#include "engine/platform/Storage.h"

namespace kerbside {

/// A persistent folder that lives in memory and can be made to fail. To restart with the same files, copy it before
/// ResetGlobals and hand the copy to SetGlobal<Storage>.
class MemoryStorage final : public Storage {
public:
    /// The run's storage, when it has not been replaced by another kind.
    static MemoryStorage& Get() { return dynamic_cast<MemoryStorage&>(Storage::Get()); }

    /// Fails the nth changing operation from now, counted from 1. A Write that fails leaves half of its bytes.
    void FailOperation(int nth) { failAt = operations + nth; }
    /// Fails every changing operation, as a full disk does.
    void SetFull(bool value) { full = value; }
    /// How many changing operations (MakeFolder, Write, Rename, Remove) have been tried.
    int OperationCount() const { return operations; }

    std::string Location() const override { return "memory"; }
    bool IsFile(std::string_view path) const override;
    bool IsFolder(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<Entry> List(std::string_view folder) const override;
    FileResult MakeFolder(std::string_view path) override;
    FileResult Write(std::string_view path, std::string_view bytes) override;
    FileResult Rename(std::string_view from, std::string_view to) override;
    FileResult Remove(std::string_view path) override;

private:
    bool NextOperationFails() { return ++operations == failAt || full; }
    bool CanHoldFile(const std::optional<std::string>& path) const;

    std::map<std::string, std::string> files;
    std::set<std::string> folders{""};
    int operations = 0, failAt = 0;
    bool full = false;
};

}  // namespace kerbside
