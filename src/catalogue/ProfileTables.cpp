#include "ProfileTables.h"

#include "TableTextScanner.h"

#include <utility>

namespace sorvelia::catalogue {

ProfileTable &ProfileTables::table(ProfileFamily family)
{
    return const_cast<ProfileTable &>(std::as_const(*this).table(family));
}

const ProfileTable &ProfileTables::table(ProfileFamily family) const
{
    switch (family) {
    case ProfileFamily::Ipn:
        return ipn;
    case ProfileFamily::Upn:
        return upn;
    case ProfileFamily::EqualAngle:
        return equalAngle;
    case ProfileFamily::UnequalAngle:
        return unequalAngle;
    case ProfileFamily::WideFlange:
        return wideFlange;
    case ProfileFamily::T:
        return t;
    case ProfileFamily::Z:
        return z;
    }
    return ipn;
}

LoadReport loadProfileTables(ProfileTables &tables, const TableSource &source)
{
    LoadReport report;
    for (const ProfileFamily family : kLoadOrder) {
        const FamilyLayout &layout = familyLayout(family);
        ReadResult file = source.read(layout.fileName);
        if (file.status == ReadStatus::Missing) {
            report.messages.emplace_back(layout.missingMessage);
            continue;
        }
        if (file.status == ReadStatus::Unreadable) {
            report.unreadable.push_back(family);
            continue;
        }
        ProfileTable &table = tables.table(family);
        parseTableText(file.text, table);
        if (family == ProfileFamily::Ipn)
            tables.ipnText = std::move(file.text);
        else if (family == ProfileFamily::Upn)
            tables.upnText = std::move(file.text);
    }
    return report;
}

} // namespace sorvelia::catalogue
