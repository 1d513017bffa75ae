package org.stagekit.lib;

import org.stagekit.test.CallLog;

/** The platform's activity class, which the application's activity extends. */
public class StagekitActivity {
  /** Shows a full-screen advertisement. */
  public static void showInterstitialAd() {
    CallLog.record("showInterstitialAd()");
  }
}
