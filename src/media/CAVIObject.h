// The video clip of an object state: the clip file it plays and its place in the list
// of live videos. A clip holds its settings only: it decodes and draws nothing.
#pragma once

#include "media/CRenderConditionListener.h"

#include <string>

class CAVIObject : public CRenderConditionListener
{
public:
    CAVIObject();
    CAVIObject(const CAVIObject& other);
    CAVIObject& operator=(const CAVIObject& other);
    ~CAVIObject() override;

    // Remembers the clip file; false for an empty path.
    bool Open(const std::string& path);
    void ReleaseDeviceResources() override {}
    void RestoreDeviceResources() override {}

    const std::string& GetPath() const { return m_path; }

private:
    std::string m_path;
};
