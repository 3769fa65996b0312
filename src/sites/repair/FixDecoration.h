#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace kerbside {

/// The decorations of a repair site, each with its variants, of which the player chooses one.
class FixDecoration final : public Component {
public:
    struct DecorationData {
        std::string name;
        Handle<GameObject> position;               // Where its button stands.
        std::vector<Handle<GameObject>> listPart;  // The variants, named after their table rows.
        int unlokcIndexStart = 0;                  // The collected counts between which its button fills.
        int unlokcIndexEnd = 0;
        bool isUnlock = false;  // A variant has been chosen.

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    const std::vector<DecorationData>& GetDecorationData() const { return listDecorationData; }
    const DecorationData* FindDecoration(std::string_view decName) const;
    const std::vector<Handle<GameObject>>* GetDecorationPartList(std::string_view decName) const;
    /// The world position of a decoration's button.
    Vec3 ButtonPosition(const DecorationData& decoration) const;

    void HideAll();
    /// Shows just what the city's saved state holds for this site.
    void ResetAll();
    void ShowDecorationPart(std::string_view decName, std::string_view partName);
    void HideDecoration(std::string_view decName);
    /// Whether every decoration is chosen. If not, it asks the chooser to open the first that is left.
    bool CheckIsAllSet();
    /// Marks the decoration as chosen.
    void SetDecorationPartForDecorationData(std::string_view decName);
    /// Records the choice in the city's state, marks it and shows it.
    void SetDecorationPart(const std::string& areaName, const std::string& decName, const std::string& partName);

    std::vector<DecorationData> listDecorationData;

private:
    void OnCreated() override { HideAll(); }
};

}  // namespace kerbside
