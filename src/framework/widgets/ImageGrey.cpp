#include "framework/widgets/ImageGrey.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void mTextOutline::SetTextMat(Material material) const { Find<Text>("")->SetMaterial(material); }

void mTextOutline::ResetTextOutlineMAt() const { SetTextMat(ImageGrey::MtextOutlineMat()); }

/// A developer's aid for trying the grey look on an image or, with isText, a text. Attributes: ontest, isText.
class testGrey : public Component {
public:
    void Load(Properties& properties) override {
        properties.Read("ontest", ontest);
        properties.Read("isText", isText);
    }

private:
    void Update() override {
        if (const Ref<Image> image = Get<Image>()) ImageGrey::SetGrey(image, ontest && !isText);
        if (const Ref<Text> text = Get<Text>()) ImageGrey::SetGrey(text, ontest && isText);
    }

    bool ontest = false;
    bool isText = false;
};

REGISTER_COMPONENT(mTextOutline);
REGISTER_COMPONENT(testGrey);
