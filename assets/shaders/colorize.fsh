precision mediump float;
uniform sampler2D u_texture;
uniform vec4 uColor;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
    vec4 base = texture2D(u_texture, v_texCoord) * v_color;
    float brightness = dot(base.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(uColor.rgb * brightness, base.a) * uColor.a;
}
