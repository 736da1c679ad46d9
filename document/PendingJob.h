#pragma once
// A background job run in idle time, one step per idle call: the Generate
// Text view while it generates a passage (one verse per step). The
// application owns the idle loop; a view hands it its job through Register,
// which the application sets at start-up (tests set their own).
#include <functional>

#include "platform/afx.h"

class CQM1PendingJob {
public:
    virtual ~CQM1PendingJob() = default;
    // Runs one step; the job clears itself (SetPendingJob(nullptr)) when it
    // is finished or cancelled, and may then be gone.
    virtual void GeneratePassage() = 0;
    // The main window's caption as the job saved it when it was set up.
    virtual CString GetSavedTitle() = 0;
    // What is being done now (the reference of the verse being generated).
    virtual CString GetProgressText() = 0;

    // Registers the job with the idle loop, or clears it with nullptr.
    static inline std::function<void(CQM1PendingJob*)> Register;
    // Calls Register when it is set.
    static void SetPendingJob(CQM1PendingJob* job)
    {
        if (Register)
            Register(job);
    }
};
