// What the image readers (ImageCodec, BmpReader, DdsReader) share; only their own files
// include it.
#pragma once

#include <string>

// The readers' way out: stores the reason when one is asked for and answers false.
inline bool FailImageRead(std::string* error, const std::string& reason)
{
    if (error)
        *error = reason;
    return false;
}
