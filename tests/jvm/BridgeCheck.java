package org.plx.cpp;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Plays the app's Java layer in a real JVM. Its native methods are in Probe.cpp. */
public class BridgeCheck {
    /** Two, three and four bytes in UTF-8; the last lies outside the basic plane. */
    static final String TEXT = "\u00f1\u20ac\ud83d\udd14";

    static final List<String> calls = new ArrayList<>();
    static final List<WeakReference<String>> crossedStrings = new ArrayList<>();
    static boolean throwing = false;

    static native boolean useEveryService();
    static native boolean servicesGiveNothing();
    static native boolean callsLeaveNoReferences();
    static native void showAlert(int tag);
    static native String runPostedAndGetAnswers();
    static native void startAudio();
    static native void startScene();
    static native boolean isMusicAudible();

    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        checkServices();
        checkAlerts();
        checkMixer();
    }

    static void checkServices() {
        expect(true, useEveryService());
        expect(List.of("mail to|" + TEXT + "|a\0b|", "flash false", "start", "x", "y", "z", "stop", "id",
                       "alert title|" + TEXT + "|close||"), calls);
        expect(true, callsLeaveNoReferences());
        throwing = true;
        expect(true, servicesGiveNothing());
        throwing = false;
    }

    static void checkAlerts() throws InterruptedException {
        for (int button = -1; button >= -3; --button) {
            final int code = button;
            showAlert(-button);
            onAnotherThread(() -> {
                PLXNativeAlert.alertDidDismiss(PLXNativeAlert.lastId, code);
                PLXNativeAlert.alertDidDismiss(PLXNativeAlert.lastId, code);
                PLXNativeAlert.alertDidDismiss(null, code);
            });
        }
        expect("then 1:1 2:-1 3:0", runPostedAndGetAnswers());
    }

    static void checkMixer() throws InterruptedException {
        onAnotherThread(PLXAppActivity::setFMODMixerSuspend);
        onAnotherThread(PLXAppActivity::setFMODMixerResume);
        startAudio();
        onAnotherThread(PLXAppActivity::setFMODMixerSuspend);
        onAnotherThread(PLXAppActivity::setFMODMixerResume);
        expect(false, isMusicAudible());
        startScene();
        onAnotherThread(PLXAppActivity::setFMODMixerResume);
        expect(true, isMusicAudible());
        onAnotherThread(PLXAppActivity::setFMODMixerSuspend);
        expect(false, isMusicAudible());
    }

    static void record(String call, String... texts) {
        if (throwing) throw new IllegalStateException(call);
        calls.add(texts.length == 0 ? call : call + " " + String.join("|", texts));
        for (String text : texts) watch(text);
    }

    static String watch(String text) {
        crossedStrings.add(new WeakReference<>(text));
        return text;
    }

    /** Called from inside a native method, where a forgotten local reference keeps its string alive. */
    static boolean stringsAreCollected() {
        System.gc();
        return crossedStrings.stream().map(WeakReference::get).noneMatch(text -> text != null && text.contains(TEXT));
    }

    static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.setUncaughtExceptionHandler((failed, error) -> {
            error.printStackTrace();
            System.exit(1);
        });
        thread.start();
        thread.join();
    }

    static void expect(Object wanted, Object actual) {
        if (!wanted.equals(actual)) throw new AssertionError("wanted " + wanted + ", got " + actual);
    }
}

class PLXAppActivity {
    static native void setFMODMixerSuspend();
    static native void setFMODMixerResume();
}

class PLXEmail {
    static boolean sendEmail(String to, String subject, String body, String attachment) {
        BridgeCheck.record("mail", to, subject, body, attachment);
        return true;
    }
}

class PLXFlashlight {
    static void SwitchFlash(boolean on) { BridgeCheck.record("flash " + on); }
}

class PLXGyroscope {
    static void startGyroscope() { BridgeCheck.record("start"); }
    static void stopGyroscope() { BridgeCheck.record("stop"); }
    static float getDataX() { return read("x", 1.5f); }
    static float getDataY() { return read("y", -2.5f); }
    static float getDataZ() { return read("z", 9); }

    private static float read(String axis, float value) {
        BridgeCheck.record(axis);
        return value;
    }
}

class PLXNativeAlert {
    static String lastId = BridgeCheck.TEXT;

    static String showNativeAlert(String title, String message, String negative, String positive, String neutral) {
        BridgeCheck.record("alert", title, message, negative, positive, neutral);
        lastId += "+";
        return BridgeCheck.watch(new String(lastId));
    }

    static native void alertDidDismiss(String alertId, int button);
}

class PLXNativeUtils {
    static String getIdDevice() {
        BridgeCheck.record("id");
        return BridgeCheck.watch(new String(BridgeCheck.TEXT));
    }
}
